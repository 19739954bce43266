#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "game/character/player/player_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/game_driver.h"
#include "support/random_player.h"

namespace Testing {
namespace {

using namespace Game;

/// What a run ends with, as text, so that two runs can be told apart at a glance.
std::string EndState(std::uint64_t seed) {
    GameDriver game = GameDriver::InCity({.Seed = seed});
    RandomPlayer player(game, seed);
    for (int i = 0; i < 60; ++i) player.Play();  // half a minute of running, fighting and driving
    const Vec3 hero = PlayerManager::Instance()->PlayerAsTarget()->Position();
    // Every float in full, so that the least drift shows.
    const auto place = [](Vec3 p) { return fmt::format("({}, {}, {})", p.x, p.y, p.z); };
    std::string state =
        fmt::format("hero at {}, {} cash, {} s;\n", place(hero), PlayerInfoManager::Money(), Time::RealNow());
    for (const Ref<BaseNPC>& npc : Scenes::FindAll<BaseNPC>()) {
        state += fmt::format("{} at {}\n", npc->Host().Name(), place(npc->Host().Position()));
    }
    for (const Ref<DrivableVehicle>& car : Scenes::FindAll<DrivableVehicle>()) {
        state += fmt::format("{} at {}\n", car->Host().Name(), place(car->Host().Position()));
    }
    return state;
}

TEST(SameSeed, TheSameSeedAndInputEndTheSame) {
    const std::string first = EndState(11);
    EXPECT_EQ(EndState(11), first);
    EXPECT_NE(EndState(12), first);
}

}  // namespace
}  // namespace Testing
