#include <gtest/gtest.h>

#include <map>

#include "content/city/layout/places.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/character/player/player.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/population/autopilot/autopilot.h"
#include "game/population/driver_status.h"
#include "game/population/dummy_driver.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/ragdoll/ragdoll_drowning.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Content;
using Game::DrivableVehicle;
using Game::SectorManager;
using Game::TrafficManager;

GameDriver InCityWithDrivers() { return GameDriver::InCity(); }

/// Watches the manager's cars: where each first appeared, and that the density and the pace hold.
struct TrafficWatch {
    void Look() {
        TrafficManager& traffic = *TrafficManager::Instance();
        const Ref<SectorManager> sectors = SectorManager::Instance();
        EXPECT_LE(traffic.CurrentVehicleCount(), traffic.MaxCountVehicles);
        EXPECT_EQ(traffic.CurrentVehicleCount(), std::ssize(traffic.SpawnedVehicles()));
        for (const Ref<DrivableVehicle>& car : traffic.SpawnedVehicles()) {
            if (!firstSeen.try_emplace(car, Time::Now()).second) continue;
            EXPECT_GT(Distance(car->Position(), sectors->DynamicWorldCenter()), TrafficManager::HiddenSpawnDistance);
            EXPECT_TRUE(sectors->IsInActiveSector(car->Position()));
            EXPECT_TRUE(car->DummyDriver || !traffic.VehicleDriversWeight->DefaultDriver) << "a seated driver";
            spawnTimes.push_back(Time::Now());
        }
    }
    std::map<Ref<DrivableVehicle>, float> firstSeen;
    std::vector<float> spawnTimes;
};

TEST(Traffic, CarsAppearUnseenWithinTheDensityAndGoBackWhenTheirSectorsSleep) {
    GameDriver game = InCityWithDrivers();
    TrafficManager& traffic = *TrafficManager::Instance();
    // The density slider's setting reaches the manager.
    Game::QualityManager::SetCountVehicles(4);
    EXPECT_EQ(traffic.MaxCountVehicles, 4);

    TrafficWatch watch;
    for (int i = 0; i < 60 * 8; ++i) {
        game.RunFrames();
        watch.Look();
    }
    EXPECT_EQ(traffic.CurrentVehicleCount(), 4);
    // The first may have come before the watch began.
    for (std::size_t i = 2; i < watch.spawnTimes.size(); ++i)
        EXPECT_GE(watch.spawnTimes[i] - watch.spawnTimes[i - 1], TrafficManager::SpawnUpdatePeriod - 0.03f);
    const Ref<DrivableVehicle> nearest = std::ranges::min(traffic.SpawnedVehicles(), {}, [&](const auto& car) {
        return Distance(car->Position(), game.Hero().Position());
    });
    game.PlaceHero(nearest->Position() - nearest->Host().Forward() * 9.0f + nearest->Host().Right() * 3.0f,
                   nearest->Host().EulerAngles().y);
    game.Screenshot("traffic-car-on-its-lane");

    // Across the city the old block sleeps, and the drivers hand back their cars unseen; the pool may have sent the
    // same car out again where the hero is now.
    const std::vector<Ref<DrivableVehicle>> old = traffic.SpawnedVehicles();
    game.PlaceHero(PlaceNamed("Beach Parking").Position);
    game.Wait(3s);
    const Ref<SectorManager> sectors = SectorManager::Instance();
    for (const Ref<DrivableVehicle>& car : old) {
        if (!car) continue;
        EXPECT_TRUE(!Game::PoolManager::Instance()->PrefabOf(*car) || sectors->IsInActiveSector(car->Position()))
            << "still out of its pool";
    }
    for (int i = 0; i < 60 * 5; ++i) {
        game.RunFrames();
        watch.Look();
    }
    EXPECT_EQ(traffic.CurrentVehicleCount(), 4) << "new ones came where the hero is now";
}

TEST(Traffic, PoliceComeByTheStarsAndCalmDownOnRequest) {
    GameDriver game = InCityWithDrivers();
    TrafficManager& traffic = *TrafficManager::Instance();
    traffic.MaxCountVehicles = 10;
    traffic.CopsPerStar = 2;
    // 2.5 below zero is one star.
    Game::FactionsManager::Instance()->ChangePlayerRelations(Game::Faction::Police, -2.5f);
    int mostCops = 0;
    for (int i = 0; i < 60 * 8; ++i) {
        game.RunFrames();
        mostCops = std::max(mostCops, traffic.CurrentCopsVehicleCount());
        ASSERT_LE(traffic.CurrentCopsVehicleCount(), 2);
    }
    EXPECT_EQ(mostCops, 2);
    EXPECT_GT(traffic.CurrentVehicleCount(), 2) << "civilians fill the rest";
    const auto civilians = std::ranges::count_if(traffic.SpawnedVehicles(), [](const Ref<DrivableVehicle>& vehicle) {
        return !vehicle->Host().GetInChildren<Game::Autopilot>();
    });
    // Each car takes the side of whoever sits in it: shots at a police car are shots at the police.
    for (const Ref<DrivableVehicle>& vehicle : traffic.SpawnedVehicles()) {
        if (!vehicle->DummyDriver || !vehicle->DummyDriver->DriverStatus) continue;
        const Game::Faction faction = vehicle->GetVehicleStatus()->Faction;
        EXPECT_EQ(faction, vehicle->DummyDriver->DriverStatus->Faction);
        if (vehicle->Host().GetInChildren<Game::Autopilot>()) {
            EXPECT_EQ(faction, Game::Faction::Police);
        }
    }

    traffic.CalmDownCops();
    EXPECT_EQ(traffic.CurrentCopsVehicleCount(), 0);
    EXPECT_EQ(traffic.CurrentVehicleCount(), civilians);
}

/// The driver of a car that sinks is thrown out as a body that floats just below the surface.
TEST(Traffic, ADriverDroppedFromASinkingCarFloats) {
    GameDriver game = InCityWithDrivers();
    TrafficManager& traffic = *TrafficManager::Instance();
    game.WaitUntil([&] { return traffic.CurrentVehicleCount() > 0; }, 10s);
    Ref<Game::DummyDriver> dummy;
    for (const Ref<DrivableVehicle>& vehicle : traffic.SpawnedVehicles()) {
        if (vehicle->DummyDriver && vehicle->DummyDriver->HaveDriver()) dummy = vehicle->DummyDriver;
    }
    ASSERT_TRUE(dummy) << "a seated driver";
    const float surface = dummy->Position().y + 3;
    dummy->DropRagdoll(nullptr, kZero, true, true, surface);
    // Looked at now: out of the hero's sight, a floating body soon goes back to its pool.
    const auto floating = Scenes::FindAll<Game::RagdollDrowning>();
    EXPECT_EQ(floating.size(), 1u) << "his body keeps afloat";
    // Once it has gone, so has he: nobody who could have got up from it is left hidden in the city.
    game.WaitUntil([] { return Scenes::FindAll<Game::RagdollDrowning>().empty(); }, 5s);
    game.RunFrames(2);
    std::vector<Ref<Game::BaseNPC>> used(200);
    used.resize(Game::PoolManager::Instance()->GetItemInUse<Game::BaseNPC>(used));
    for (const Ref<Game::BaseNPC>& npc : used) EXPECT_TRUE(npc->Host().IsActive()) << npc->Host().Name();
}

TEST(Traffic, AtFiveStarsTheArmyLendsThePoliceATank) {
    GameDriver game = InCityWithDrivers();
    game.Hero().Immortal = true;
    TrafficManager& traffic = *TrafficManager::Instance();
    traffic.MaxCountVehicles = 10;
    traffic.CopsPerStar = 2;
    Game::FactionsManager::Instance()->ChangePlayerRelations(Game::Faction::Police, -10);
    const auto tank = [&]() -> Ref<DrivableVehicle> {
        for (const Ref<DrivableVehicle>& vehicle : traffic.SpawnedVehicles()) {
            if (vehicle->Host().Name().starts_with("Avalanche Tank") &&
                vehicle->Host().GetInChildren<Game::Autopilot>())
                return vehicle;
        }
        return {};
    };
    game.WaitUntil([&] { return static_cast<bool>(tank()); }, 60s);
    const Ref<DrivableVehicle> chaser = tank();
    ASSERT_TRUE(chaser->DummyDriver && chaser->DummyDriver->HaveDriver()) << "an officer in the hatch";
    game.WaitUntil([&] { return Distance(chaser->Position(), game.Hero().Position()) < 30; }, 60s);
    const Vec3 hero = game.Hero().Position();
    game.PlaceHero(hero + Normalized(hero - chaser->Position()) * 8.0f, Heading(chaser->Position() - hero));
    game.Wait(500ms);
    game.Screenshot("traffic-police-tank");
}

TEST(Traffic, RobotCarsComeQuicklyWhileTheHeroIsInTheMilitaryYard) {
    GameDriver game = GameDriver::InCity();
    TrafficManager& traffic = *TrafficManager::Instance();
    const float configured = traffic.TransformerSpawnCooldown;
    EXPECT_LT(configured, 1) << "elsewhere robot cars stay away";
    // In the back of the yard, between the hangars and the radar.
    game.PlaceHero(PlaceNamed("Military Yard").Offset({-10, 0, -30}));
    game.Wait(1s);
    EXPECT_TRUE(Game::FastSpawnArea::PlayerInArea());
    EXPECT_EQ(traffic.TransformerSpawnCooldown, 1);
    // Not at the gate nor beside the tank, which a player walks up to before they come.
    for (const Vec3 spot : {PlaceNamed("Military Gate").Position, PlaceNamed("Military Yard").Offset({4, 0, 0})}) {
        game.PlaceHero(spot);
        game.Wait(1500ms);
        EXPECT_FALSE(Game::FastSpawnArea::PlayerInArea()) << spot.x << ", " << spot.z;
    }
    game.PlaceHero(PlaceNamed("Beach Parking").Position);
    game.Wait(2s);
    EXPECT_FALSE(Game::FastSpawnArea::PlayerInArea());
    EXPECT_EQ(traffic.TransformerSpawnCooldown, configured);
}

}  // namespace
}  // namespace Testing
