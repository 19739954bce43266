/*
 * Follows robot cars in three situations: a car and autopilot put together by hand, one sent by a
 * police list, and those that come by themselves in the military yard. The autopilot is a child
 * object of the car; when it gets out, the robot it refers to takes over, and car and autopilot go
 * back to their pools. The traffic manager counts robot cars apart from police cars, so the tests
 * compare these counts with values read before the step they check.
 */
#include <gtest/gtest.h>

#include "content/city/layout/places.h"
#include "content/templates/vehicles/robot.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "game/character/hit_entity.h"
#include "game/character/player/player.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/autopilot/transformer_autopilot.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/robot/transformer.h"
#include "game/vehicles/vehicle_status.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

/// An enemy robot car comes at the hero, stops beside him and unfolds into the robot, which fights on foot.
TEST(RobotCars, StoppingBesideTheHeroTheCarUnfoldsIntoAHostileRobot) {
    GameDriver game = GameDriver::InCity();
    const Vec3 street{0, 0, -150};
    game.PlaceHero(street);
    game.Wait(1s);
    TrafficManager& traffic = *TrafficManager::Instance();
    ASSERT_TRUE(traffic.TransformerAutopilotPrefab) << "the traffic has a driver for robot cars";

    PoolManager& pools = *PoolManager::Instance();
    const Vec3 start = street + Vec3{0, 0.2f, 14};
    // The car starts 14 m along z from the hero and 0.2 m up. Its rotation looks along street -
    // start = (0, -0.2, -14), which points at him.
    Object& car = pools.GetFromPool(Content::EnemyRobotCarTemplate(), start, LookRotation(street - start));
    Object& pilotObject = pools.GetFromPool(traffic.TransformerAutopilotPrefab, start);
    pilotObject.SetParent(car);
    const Ref<TransformerAutopilot> pilot = pilotObject.Get<TransformerAutopilot>();
    ASSERT_TRUE(pilot);
    // As the traffic does with the drivers it starts.
    pools.AddBeforeReturnEvent(pilotObject, {pilot, [pilot](Object&) { pilot->DeInit(); }});
    pilot->InitChase(*car.Get<DrivableVehicle>()->MainRigidbody());
    // Read before the car stops, so that slots + 1 further down measures the robot that came out:
    // 0 here must become 1.
    const int slots = traffic.CurrentTransformersCount();

    Vec3 carSpot;
    game.WaitUntil(
        [&] {
            // Keeps the car's last place while it is active, because the car is back in its pool
            // by the time the robot's position is compared with it.
            if (car.IsActive()) carSpot = car.Position();
            return pilot->DriverExit;
        },
        20s);
    ASSERT_TRUE(pilot->DriverExit) << "the car stopped beside the still hero";
    // The pilot is still read although its object is back in the pool: that object is inactive,
    // not destroyed, and the check of DriverWasKilled at the end relies on this too.
    const Ref<Object> robot = pilot->transformer;
    ASSERT_TRUE(robot) << "a robot came out of it";
    EXPECT_EQ(traffic.CurrentTransformersCount(), slots + 1) << "the robot takes a robot-car slot";
    EXPECT_FALSE(pilotObject.IsActive()) << "the autopilot went back to its pool";
    game.Screenshot("robot-car-unfolding");

    Transformer& form = *robot->Get<Transformer>();
    game.WaitUntil([&] { return !form.transformating; }, 6s);
    EXPECT_EQ(form.currentForm, TransformerForm::Robot);
    EXPECT_FALSE(car.IsActive()) << "the car it was went back to its pool";
    EXPECT_FALSE(robot->Parent()) << "it stands on its own";
    EXPECT_LT(Distance(robot->Position(), carSpot), 4) << "where the car stood";
    HitEntity& status = *robot->Get<HitEntity>();
    EXPECT_EQ(status.Faction, Faction::Transformer);
    EXPECT_EQ(robot->Get<BaseNPC>()->CurrentControllerType(), BaseNPC::NPCControllerType::Smart)
        << "and goes for the hero";
    game.Wait(1s);
    game.Screenshot("robot-car-robot-out");

    EXPECT_FALSE(pilot->DriverWasKilled);
    status.Die(game.Hero());
    game.RunFrames(2);
    EXPECT_TRUE(pilot->DriverWasKilled) << "its autopilot heard of the robot's death";
}

/// A police list may send robot cars: they count as robot cars, carry no seated officer and side with the police.
TEST(RobotCars, APoliceListsRobotCarsCountAsRobotCarsAndSideWithThePolice) {
    GameDriver game = GameDriver::InCity();
    TrafficManager& traffic = *TrafficManager::Instance();
    traffic.MaxCountVehicles = 10;
    traffic.TransformerSpawnCooldown = 0;
    const Ref<SpawnVehicleList> list = traffic.m_CopsSpawnList.GetListByStar(1);
    list->m_AutoPilotPrefab = traffic.TransformerAutopilotPrefab;
    // The list is edited in place through its Ref, before the police are turned against the hero,
    // so that the cars they send come from it. Emptied first, it has nothing but the robot car to
    // offer.
    list->m_VehicleList->Clear();
    list->m_VehicleList->Add(Content::EnemyRobotCarTemplate());
    Game::FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, -2.5f);
    // Gives the first spawned vehicle on the police side, or an empty Ref if there is none. It
    // does not test for a robot car; the autopilot check on the result does that.
    const auto policeRobot = [&]() -> Ref<DrivableVehicle> {
        for (const Ref<DrivableVehicle>& vehicle : traffic.SpawnedVehicles()) {
            if (vehicle->GetVehicleStatus()->Faction == Faction::Police) return vehicle;
        }
        return {};
    };
    game.WaitUntil([&] { return static_cast<bool>(policeRobot()); }, 20s);
    const Ref<DrivableVehicle> car = policeRobot();
    ASSERT_TRUE(car) << "the police list sent its robot car";
    EXPECT_TRUE(car->Host().GetInChildren<TransformerAutopilot>());
    EXPECT_FALSE(car->DummyDriver) << "a robot drives itself";
    EXPECT_EQ(traffic.CurrentCopsVehicleCount(), 0);
    EXPECT_GE(traffic.CurrentTransformersCount(), 1);
    // No frame runs between this reading and the return to the pool, so other traffic cannot shift
    // the count: 2 before must be 1 after.
    const int robots = traffic.CurrentTransformersCount();
    PoolManager::Instance()->ReturnToPool(*car);
    EXPECT_EQ(traffic.CurrentTransformersCount(), robots - 1) << "its robot-car slot is freed on return";
}

/// In the military yard robot cars come for the hero of their own accord, three at most, and keep the police away.
TEST(RobotCars, InTheYardUpToThreeComeForTheHeroUnfoldAndFight) {
    GameDriver game = GameDriver::InCity();
    // In the back of the yard, between the hangars and the radar, behind the tank.
    game.PlaceHero(Content::PlaceNamed("Military Yard").Offset({-10, 0, -30}));
    TrafficManager& traffic = *TrafficManager::Instance();
    Player& hero = game.Hero();
    // Enough health for a watch of up to 240 looks of 500 ms, or 120 s. As current and maximum
    // start equal, a first hit shows as Current < Max, which helps to end the loop early.
    hero.Health.Max = hero.Health.Current = 100000;
    Game::FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, -5);
    const int copsAtStart = traffic.CurrentCopsVehicleCount();
    int most = 0, copsWhileThree = 0;
    bool sawCar = false;
    Ref<Object> fighter;
    for (int i = 0; i < 240 && !(fighter && hero.Health.Current < hero.Health.Max); ++i) {
        game.Wait(500ms);
        const int robots = traffic.CurrentTransformersCount();
        most = std::max(most, robots);
        // What counts is the rise over the starting number, taken while exactly three robot cars
        // are out. With 2 police cars at the start, 3 now gives 1 and fails the check below, while
        // 1 now gives -1 and leaves the 0.
        if (robots == 3) copsWhileThree = std::max(copsWhileThree, traffic.CurrentCopsVehicleCount() - copsAtStart);
        for (const Ref<DrivableVehicle>& car : traffic.SpawnedVehicles()) {
            if (sawCar || !car->Host().GetInChildren<TransformerAutopilot>()) continue;
            if (Distance(car->Position(), hero.Position()) > 25) continue;
            game.Screenshot("robot-cars-coming");
            sawCar = true;
        }
        for (const Ref<Transformer>& robot : Scenes::FindAll<Transformer>()) {
            // A robot counts once it is active, has no parent and is done unfolding. The variable
            // keeps the last one found, even if a later look finds none.
            if (robot->Host().IsActive() && !robot->Host().Parent() && !robot->transformating) fighter = robot->Host();
        }
    }
    EXPECT_EQ(most, 3) << "three robot cars at once, no more";
    EXPECT_EQ(copsWhileThree, 0) << "no police car comes while three robot cars are out";
    EXPECT_TRUE(sawCar) << "a robot car drove up to him";
    ASSERT_TRUE(fighter) << "one unfolded into a robot";
    EXPECT_EQ(fighter->Get<BaseNPC>()->CurrentControllerType(), BaseNPC::NPCControllerType::Smart);
    EXPECT_LT(hero.Health.Current, hero.Health.Max) << "and fought him";
    game.Screenshot("robot-fights-the-hero");
}

}  // namespace
}  // namespace Testing
