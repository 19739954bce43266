#include <gtest/gtest.h>

#include <map>

#include "content/city/layout/city_layout.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/population/autopilot/autopilot.h"
#include "game/population/driver_status.h"
#include "game/population/drivers/traffic_driver.h"
#include "game/population/dummy_driver.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"
#include "game/population/smart/npc_sensors.h"
#include "game/population/traffic/traffic_light.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Content;
using Game::Autopilot;
using Game::DrivableVehicle;
using Game::TrafficDriver;
using Game::TrafficManager;

TrafficManager& Traffic() { return *TrafficManager::Instance(); }

/// The junction with lights nearest the city's middle.
const Junction& Busy() {
    const auto& junctions = Layout().Junctions;
    return *std::ranges::min_element(junctions, {}, [](const Junction& junction) {
        return junction.HasLights ? Length(junction.Centre) : kInfinity;
    });
}
Vec3 BusyJunction() { return FromXZ(Busy().Centre, kGroundLevel); }
/// On the sidewalk at one of its corners, out of the traffic's way.
Vec3 BusyCorner() {
    constexpr float kIntoSidewalk = 1.5f;
    return FromXZ(Busy().Centre + Busy().HalfSize + Vec2{kIntoSidewalk, kIntoSidewalk}, kGroundLevel);
}

TEST(Drivers, TrafficFlowsThroughAJunctionAndNoCarStandsForGood) {
    GameDriver game = GameDriver::InCity();
    Game::QualityManager::SetCountVehicles(10);
    // On the kerb at a corner, out of the turning cars' way; the gang's toughs who come for him may not end the watch.
    game.Hero().Immortal = true;
    game.PlaceHero(BusyCorner(), 225);

    struct Track {
        Vec3 last;
        float stillSince;
        float longestStill = 0;
        float travelled = 0;
    };
    std::map<Ref<DrivableVehicle>, Track> tracks;
    int withDrivers = 0, sawBlocked = 0, heldAtRed = 0, ranRed = 0;
    std::vector<Ref<Object>> stopLines;
    for (const Ref<Game::TrafficLight>& light : Scenes::FindAll<Game::TrafficLight>()) {
        if (const Ref<Object> stop = light->Host().Find("Stop Line")) stopLines.push_back(stop);
    }
    ASSERT_FALSE(stopLines.empty());
    constexpr int kSeconds = 150;
    // The first car held at a red light near him, for the picture.
    enum class Picture { Wanted, Turned, Taken } picture = Picture::Wanted;
    for (int i = 0; i < kSeconds * 2; ++i) {
        game.Wait(500ms);
        if (picture == Picture::Turned) {
            game.Screenshot("drivers-held-at-red");
            picture = Picture::Taken;
        }
        for (const Ref<DrivableVehicle>& car : Traffic().SpawnedVehicles()) {
            const Ref<TrafficDriver> driver = car->Host().GetInChildren<TrafficDriver>();
            if (!driver) continue;
            ++withDrivers;
            EXPECT_TRUE(car->DummyDriver && car->DummyDriver->HaveDriver()) << "someone sits at the wheel";
            if (driver->RoadBlocked()) ++sawBlocked;
            for (const Ref<Object>& stop : stopLines) {
                if (!stop->IsActive()) continue;
                const Vec3 local = stop->PointToLocal(car->Position());
                const Vec3 size = stop->Get<BoxCollider>()->Size();
                if (std::abs(local.x) > size.x / 2) continue;
                // Behind the line, facing it, standing: held by the red.
                const float speed = Length(car->MainRigidbody()->Velocity());
                if (local.z < 0 && local.z > -8 && speed < 1) {
                    ++heldAtRed;
                    if (picture == Picture::Wanted && i > 200) {
                        // Behind the car and beside it, looking past it at the light.
                        const Object& body = car->Host();
                        game.PlaceHero(body.Position() - body.Forward() * 9.0f + body.Right() * 3.5f,
                                       body.EulerAngles().y);
                        picture = Picture::Turned;
                    }
                }
                if (std::abs(local.z) < size.z / 2 && speed > 3) ++ranRed;
            }
            const Vec3 now = car->Position();
            auto [track, added] = tracks.try_emplace(car, Track{now, Time::Now()});
            if (added) continue;
            track->second.travelled += Distance(now, track->second.last);
            if (Distance(now, track->second.last) > 0.5f) track->second.stillSince = Time::Now();
            track->second.longestStill = std::max(track->second.longestStill, Time::Now() - track->second.stillSince);
            track->second.last = now;
            EXPECT_LT(Length(car->MainRigidbody()->Velocity()) * 3.6f, car->MaxSpeed * 0.45f) << "at a cruise speed";
            EXPECT_GT(car->Host().Up().y, 0.8f) << "upright";
        }
        if (i == 40) game.Screenshot("drivers-junction");
        if (i == 200) game.Screenshot("drivers-junction-later");
    }
    EXPECT_GT(withDrivers, 0);
    int moved = 0;
    for (const auto& [car, track] : tracks) {
        if (track.travelled > 30) ++moved;
        // A red light holds a car for 23 seconds at most, and a queue a little longer.
        EXPECT_LT(track.longestStill, 60)
            << "a car stood for good at " << fmt::format("{} {}", track.last.x, track.last.z);
    }
    EXPECT_GE(moved, 3) << "traffic flows";
    EXPECT_GT(sawBlocked, 0) << "cars queue at lights and behind one another";
    EXPECT_GT(heldAtRed, 0) << "cars wait at red lights";
    EXPECT_LE(ranRed, heldAtRed / 10) << "hardly anyone runs a red light";
}

TEST(Drivers, ABlockedCarStopsHonksAndDrivesOnOnceTheWayClears) {
    GameDriver game = GameDriver::InCity();
    Game::QualityManager::SetCountVehicles(4);
    game.PlaceHero(BusyJunction() + Vec3{7, 0, 7});
    Ref<TrafficDriver> driver;
    game.WaitUntil(
        [&] {
            for (const Ref<DrivableVehicle>& car : Traffic().SpawnedVehicles()) {
                const Ref<TrafficDriver> candidate = car->Host().GetInChildren<TrafficDriver>();
                if (candidate && Length(car->MainRigidbody()->Velocity()) > 3 && !candidate->RoadBlocked())
                    driver = candidate;
            }
            return static_cast<bool>(driver);
        },
        20s);
    const Ref<DrivableVehicle> car = driver->Vehicle();
    // The hero steps into the road a little ahead of it.
    const Vec3 ahead = car->Position() + car->Host().Forward() * 9.0f;
    game.PlaceHero({ahead.x, kGroundLevel, ahead.z}, car->Host().EulerAngles().y + 180);
    const auto stands = [&] { return Length(car->MainRigidbody()->Velocity()) < 0.3f; };
    game.WaitUntil(stands, 5s);
    EXPECT_TRUE(driver->RoadBlocked());
    EXPECT_GT(Distance(car->Position(), game.Hero().Position()), 1.5f) << "it stopped short of him";
    game.Screenshot("drivers-blocked-car");
    // First honk after 3 seconds, then a new wait of 3 to 15.
    game.Wait(3500ms);
    EXPECT_GE(driver->KlaxonTimeout(), 0);
    EXPECT_LE(driver->KlaxonTimeout(), TrafficDriver::KlaxonTimeoutMax);
    EXPECT_TRUE(stands());
    // Held up, its engine has dropped to idle.
    ASSERT_TRUE(driver->EngineAudioSource);
    EXPECT_LT(driver->EngineAudioSource->Pitch, TrafficDriver::MinPitch + 0.1f);

    game.PlaceHero(car->Position() + car->Host().Right() * 8.0f + kUp);
    game.WaitUntil([&] { return !driver->RoadBlocked(); }, 1s);
    game.WaitUntil([&] { return Length(car->MainRigidbody()->Velocity()) > 1; }, 3s);
    game.Wait(1500ms);
    EXPECT_GT(driver->EngineAudioSource->Pitch, TrafficDriver::MinPitch + 0.1f) << "it revs up as it drives on";

    // Held up again, the hero takes it: the driver is pulled out, which is a crime, and the car is his.
    const Vec3 again = car->Position() + car->Host().Forward() * 7.0f;
    game.PlaceHero({again.x, kGroundLevel, again.z}, car->Host().EulerAngles().y + 180);
    game.WaitUntil(stands, 5s);
    const Ref<Game::DummyDriver> seated = car->DummyDriver;
    ASSERT_TRUE(seated && seated->HaveDriver());
    const float police = Game::FactionsManager::Instance()->GetPlayerRelationsValue(Game::Faction::Police);
    game.PlaceHero(car->Position() - car->Host().Right() * 2.0f, car->Host().EulerAngles().y);
    game.Wait(300ms);
    game.Press(Key::E);
    Ref<Game::BaseNPC> pulledOut;
    game.WaitUntil(
        [&] {
            if (seated && seated->InitedStatusNPC()) pulledOut = seated->InitedStatusNPC();
            return Game::PlayerInteractionsManager::Instance()->IsDrivingAVehicle();
        },
        8s);
    EXPECT_FALSE(car->Host().GetInChildren<TrafficDriver>()) << "the traffic let go of it";
    game.WaitUntil([&] { return !car->DummyDriver; }, 6s);
    EXPECT_LT(Game::FactionsManager::Instance()->GetPlayerRelationsValue(Game::Faction::Police), police);
    ASSERT_TRUE(pulledOut);
    game.Wait(500ms);
    // Out on the street, his sight is still a trigger and no wall round him.
    const auto eyes = pulledOut->Host().GetAllInChildren<Game::NPCSensor>(Inactive::Include);
    ASSERT_FALSE(eyes.empty());
    for (const Ref<Game::NPCSensor>& sight : eyes) EXPECT_TRUE(sight->Get<Collider>()->IsTrigger());
    game.Screenshot("drivers-car-taken");
}

TEST(Drivers, ADriverShotDeadFallsOutOfHisCarAsACorpseAndHisBodyIsFreeAgain) {
    GameDriver game = GameDriver::InCity();
    game.Hero().Immortal = true;
    Game::QualityManager::SetCountVehicles(4);
    game.PlaceHero(BusyJunction() + Vec3{7, 0, 7});
    Ref<DrivableVehicle> car;
    game.WaitUntil(
        [&] {
            for (const Ref<DrivableVehicle>& candidate : Traffic().SpawnedVehicles()) {
                if (candidate->Host().GetInChildren<TrafficDriver>() && candidate->DummyDriver &&
                    candidate->DummyDriver->HaveDriver())
                    car = candidate;
            }
            return static_cast<bool>(car);
        },
        20s);
    const Ref<Game::DummyDriver> seated = car->DummyDriver;
    seated->DriverStatus->OnHit(Game::DamageType::Bullet, game.Hero(), 10000);
    ASSERT_TRUE(seated->DriverDead);
    EXPECT_FALSE(car->Host().GetInChildren<TrafficDriver>()) << "nobody drives it any more";
    // Thrown out of his door, as when the car is knocked over with him.
    seated->DropRagdoll(game.Hero(), -car->Host().Right(), false, false, 0);
    game.Wait(1s);
    const Ref<Game::RagdollMark> corpse = Scenes::Find<Game::RagdollMark>();
    ASSERT_TRUE(corpse) << "he lies in the road";
    game.PlaceHero(Horizontal(corpse->Position()) + Vec3{7, kGroundLevel, 0}, 290);
    game.Wait(500ms);
    game.Screenshot("drivers-dead-driver-out");
    // The body that sat at the wheel has gone back to be someone else.
    std::vector<Ref<Game::BaseNPC>> used(200);
    used.resize(Game::PoolManager::Instance()->GetItemInUse<Game::BaseNPC>(used));
    for (const Ref<Game::BaseNPC>& npc : used) EXPECT_TRUE(npc->Host().IsActive()) << npc->Host().Name();
}

TEST(Drivers, PoliceCarsChaseAWantedHero) {
    GameDriver game = GameDriver::InCity();
    Game::QualityManager::SetCountVehicles(6);
    game.PlaceHero(BusyCorner(), 225);
    game.Wait(2s);
    // Five below zero are two stars.
    Game::FactionsManager::Instance()->ChangePlayerRelations(Game::Faction::Police, -5);
    float nearest = kInfinity;
    Ref<Autopilot> chaser;
    for (int i = 0; i < 120 && nearest > 20; ++i) {
        game.Wait(500ms);
        for (const Ref<DrivableVehicle>& car : Traffic().SpawnedVehicles()) {
            const Ref<Autopilot> autopilot = car->Host().GetInChildren<Autopilot>();
            if (!autopilot) continue;
            const float distance = Distance(car->Position(), game.Hero().Position());
            if (distance < nearest) nearest = distance, chaser = autopilot;
        }
    }
    ASSERT_TRUE(chaser) << "a police car came";
    EXPECT_LT(nearest, 20) << "and caught up with him";
    game.Screenshot("drivers-police-chase");
    // Standing still beside it, the officer gets out.
    game.WaitUntil([&] { return !chaser || chaser->DriverExit; }, 20s);
    const auto officerOut = [] {
        for (const Ref<Game::BaseNPC>& npc : Traffic().SpawnedNpcs()) {
            if (npc && npc->StatusNpc && npc->StatusNpc->Faction == Game::Faction::Police) return true;
        }
        return false;
    };
    game.WaitUntil(officerOut, 5s);
    game.Wait(2s);
    game.Screenshot("drivers-officer-out");
}

/// Cars and drivers go back to their pools apart, so a car once seen ahead may come back with another driver: two cars
/// nose to nose still find that they wait on each other, and one of them drives on.
TEST(Drivers, NoseToNoseOneDrivesOnAlsoWhenACarCameBackWithAnotherDriver) {
    GameDriver game = GameDriver::InCity();
    Game::QualityManager::SetCountVehicles(10);
    game.PlaceHero(BusyCorner(), 225);
    const auto civilians = [] {
        std::vector<Ref<DrivableVehicle>> cars;
        for (const Ref<DrivableVehicle>& car : Traffic().SpawnedVehicles()) {
            if (car->Host().GetInChildren<TrafficDriver>()) cars.push_back(car);
        }
        return cars;
    };
    game.WaitUntil([&] { return civilians().size() >= 2; }, 20s);
    const Ref<DrivableVehicle> a = civilians()[0], b = civilians()[1];
    const Ref<TrafficDriver> driverOfA = a->Host().GetInChildren<TrafficDriver>();
    const Ref<TrafficDriver> old = b->Host().GetInChildren<TrafficDriver>();
    const auto put = [](DrivableVehicle& car, Vec3 at, Quat rotation) {
        car.Host().SetPose(at, rotation);
        car.MainRigidbody()->SetVelocity(kZero);
        car.MainRigidbody()->SetAngularVelocity(kZero);
    };
    // In the junction before his eyes, the second just ahead of the first, for the first to see it and its driver.
    const Vec3 spot = BusyJunction() + kUp * 0.5f;
    put(*a, spot - kForward * 3.0f, kNoRotation);
    put(*b, spot + kForward * 3.0f, kNoRotation);
    game.Wait(300ms);
    ASSERT_TRUE(driverOfA->RoadBlocked());

    // The second car's driver goes back to his pool, and another takes the wheel.
    Game::PoolManager& pools = *Game::PoolManager::Instance();
    Object& fresh = pools.GetFromPool(Traffic().m_CitizenSpawnVehicles->m_AutoPilotPrefab, b->Position());
    fresh.SetParent(b->Host());
    pools.ReturnToPool(old->Host());
    const Ref<TrafficDriver> driverOfB = fresh.Get<TrafficDriver>();
    ASSERT_NE(driverOfB.Get(), old.Get());
    Game::RoadPoint& from = *Traffic().FindClosestRoadPointFullSearch(b->Position());
    driverOfB->Init(*b->MainRigidbody(), b->VehiclePoints.TrafficDriverPosition, from, *from.RoadLinks.front().Link, 1);

    // Nose to nose: each has the other in front of it.
    put(*a, spot - kForward * 2.75f, kNoRotation);
    put(*b, spot + kForward * 2.75f, Yaw(180));
    game.Wait(300ms);
    EXPECT_TRUE(game.Eventually([&] { return !(driverOfA->RoadBlocked() && driverOfB->RoadBlocked()); }, 3s))
        << "both wait for good";
}

}  // namespace
}  // namespace Testing
