/*
 * Measures how long a car rolls on once its driver is gone, in one test shot in the traffic and in
 * the other the hero jumping out. Both bring a car to speed, take the driver away and then time it
 * with SecondsToStand, which has to start right after that moment for its figure to mean anything.
 */
#include <gtest/gtest.h>

#include "content/city/layout/city_layout.h"
#include "content/templates/vehicles/cars.h"
#include "engine/physics/rigidbody.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/population/driver_status.h"
#include "game/population/drivers/traffic_driver.h"
#include "game/population/dummy_driver.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/game_driver.h"
#include "support/physics_rigs.h"

// A car that nobody drives any more comes to a stop within a few seconds, whether its driver was shot at the wheel
// or jumped out at speed.

namespace Testing {
namespace {

using namespace Content;
using Game::DrivableVehicle;

// The length of the velocity in whatever direction, turned from metres per second into km/h: 10
// m/s reads as 36.
float SpeedOf(const DrivableVehicle& car) { return Length(car.MainRigidbody()->Velocity()) * 3.6f; }

/// Seconds until it stands, or the limit.
float SecondsToStand(GameDriver& game, const DrivableVehicle& car, float limit) {
    // A car that never stands gives about the limit, 20 or 30 s here, which is far over the 4 and
    // 10 s the tests allow.
    const float from = Time::Now();
    game.Eventually([&] { return SpeedOf(car) < 1; }, Duration(limit));
    return Time::Now() - from;
}

TEST(Driverless, ACarWhoseDriverIsShotStopsWithinAFewSeconds) {
    GameDriver game = GameDriver::InCity();
    game.Hero().Immortal = true;
    Game::QualityManager::SetCountVehicles(6);
    // Any car at its cruise on a straight, away from the lights.
    Ref<DrivableVehicle> car;
    game.WaitUntil(
        [&] {
            // The search runs again on each poll, and of several cars that fit, the last in the
            // list is taken. DummyDriver is tested before it is used, as a car may have none.
            for (const Ref<DrivableVehicle>& candidate : Game::TrafficManager::Instance()->SpawnedVehicles()) {
                if (candidate->Host().GetInChildren<Game::TrafficDriver>() && candidate->DummyDriver &&
                    candidate->DummyDriver->HaveDriver() && SpeedOf(*candidate) > 25)
                    car = candidate;
            }
            return static_cast<bool>(car);
        },
        40s);
    const float cruise = SpeedOf(*car);
    car->DummyDriver->DriverStatus->OnHit(Game::DamageType::Bullet, game.Hero(), 10000);
    const float seconds = SecondsToStand(game, *car, 20);
    EXPECT_LT(seconds, 4) << "from " << cruise << " km/h";
    // It stays where it stopped.
    const Vec3 stopped = car->Host().Position();
    game.Wait(3s);
    EXPECT_LT(Distance(car->Host().Position(), stopped), 0.3f);
}

TEST(Driverless, ACarHeJumpsOutOfAtSpeedStopsWithinAFewSeconds) {
    GameDriver game = GameDriver::InCity();
    constexpr Vec3 kTrack{0, 200, 0};
    AddGround(kTrack).Host().SetLayer(Layer::Terrain);
    game.PlaceHero(kTrack + kLeft * 2.5f);
    // The hero is placed first and the car spawned only once the sector around the track is
    // active.
    game.WaitUntil([&] { return Game::SectorManager::Instance()->IsInActiveSector(kTrack); }, 10s);
    game.Wait(1s);
    DrivableVehicle& car =
        *Game::PoolManager::Instance()->GetFromPool<DrivableVehicle>(CarTemplate(CarKind::Sports), kTrack);
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 7s);
    game.Press(Key::E);
    game.WaitUntil(Game::PlayerInteractionsManager::HeroIsAboard, 5s);
    game.Wait(3s);
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return car.Speed() > 110; }, 30s);
    game.KeyUp(Key::W);
    game.Press(Key::E);
    // The clock starts after he has left the wheel, so the time he takes to jump is not counted as
    // rolling.
    game.WaitUntil([&] { return !Game::PlayerInteractionsManager::Instance()->IsDrivingAVehicle(); }, 3s);
    EXPECT_LT(SecondsToStand(game, car, 30), 10) << "from over 100 km/h";
}

}  // namespace
}  // namespace Testing
