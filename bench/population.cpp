#include <chrono>

#include "bench/bench.h"
#include "content/city/layout/places.h"
#include "content/templates/people/npcs.h"
#include "game/character/player/player.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/traffic/traffic_manager.h"
#include "support/game_driver.h"

namespace Bench {
namespace {

using namespace Content;
using namespace std::chrono_literals;
using Testing::GameDriver;

constexpr double kMedianBudgetMs = 2, kP99BudgetMs = 6;
constexpr int kCars = 10, kPedestrians = 50;
/// Ten below zero is five stars.
constexpr float kFiveStars = -10;
constexpr int kFrames = 60 * 30;

/// Toughs around the hero, who shoot at him while the police come.
void StartAGunfight(GameDriver& game) {
    const Vec3 hero = game.Hero().Position();
    for (const Vec3& offset : {Vec3{8, 0, 10}, Vec3{-9, 0, 12}, Vec3{12, 0, -6}, Vec3{-10, 0, -8}}) {
        Object& tough = Game::PoolManager::Instance()->GetFromPool(NpcTemplate(NpcKind::BrickyardsTough), hero + offset,
                                                                   Yaw(Heading(-offset)));
        tough.Get<Game::BaseNPC>()->ChangeController(Game::BaseNPC::NPCControllerType::Smart);
    }
}

/// Downtown, full of traffic and people, five stars and a gunfight, drawing nothing: the game's own work per frame.
void MeasureBusyStreets() {
    GameDriver game = GameDriver::InCity();
    game.Hero().Immortal = true;
    game.PlaceHero(PlaceNamed("Plaza").Position);
    Game::QualityManager::SetCountVehicles(kCars);
    Game::TrafficManager& traffic = *Game::TrafficManager::Instance();
    // Wanted from the start, so that police cars take their share of the traffic as it comes.
    Game::FactionsManager::Instance()->ChangePlayerRelations(Game::Faction::Police, kFiveStars);
    // The city fills at one car and one walker each half second.
    game.WaitUntil(
        [&] {
            return traffic.CurrentVehicleCount() >= kCars &&
                   static_cast<int>(traffic.SpawnedNpcs().size()) >= kPedestrians;
        },
        60s);
    StartAGunfight(game);
    game.Wait(5s);

    const std::vector<double> frames = TimeRuns(kFrames, [&] { game.RunFrames(); });
    Report("sim_busy_median_ms", Percentile(frames, 0.5), kMedianBudgetMs);
    Report("sim_busy_p99_ms", Percentile(frames, 0.99), kP99BudgetMs);
    Report("sim_busy.cars", traffic.CurrentVehicleCount());
    Report("sim_busy.pedestrians", static_cast<double>(traffic.SpawnedNpcs().size()));
    Report("sim_busy.police_cars", traffic.CurrentCopsVehicleCount());
}

const Case kPopulation("population", MeasureBusyStreets);

}  // namespace
}  // namespace Bench
