#include "content/templates/vehicles/heavy_vehicles.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/autopilot/autopilot.h"
#include "game/population/dummy_driver.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/factions/relation_manager.h"
#include "game/vehicles/tank/autopilot_gun_controller.h"
#include "game/vehicles/tank/drivable_tank.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

/// A tank the police drive, crewed as the traffic crews it, with the hero close ahead and a little aside.
class PoliceTank : public HeroScene {
protected:
    void Crew(float policeRelation) {
        StandAt(street);
        FactionsManager::Instance()->m_RelationManager->GetPlayerRelations(Faction::Police).RelationValue =
            policeRelation;
        const Ref<PoolManager> pools = PoolManager::Instance();
        tank = pools->GetFromPool<DrivableTank>(Content::TankTemplate(), street + Vec3{-5, 0.1f, -11});
        game.Wait(500ms);
        const Ref<Object> seat = tank->VehiclePoints.TrafficDriverPosition;
        Object& pilot = pools->GetFromPool(Template::Find("Autopilot"), seat->Position(), seat->Rotation());
        pilot.SetParent(tank->Host());
        Object& officer = pools->GetFromPool(Template::Find("Police DummyDriver"), tank->Position(), tank->Rotation());
        officer.SetParent(tank->Host());
        officer.Get<DummyDriver>()->InitDriver(*tank);
        guns = pilot.Get<AutoPilotGunController>();
        pilot.Get<Autopilot>()->InitChase(*tank->MainRigidbody());
        // From a standstill, so that he stays ahead while the turret swings.
        tank->MainRigidbody()->SetVelocity(kZero);
    }

    /// Degrees from `forward` to the point, seen from above.
    float OffAim(Vec3 forward, Vec3 point) const {
        return std::abs(DeltaAngle(Heading(forward), Heading(point - tank->Tower->Position())));
    }
    float TurretAngle() const { return tank->Tower->Get<HingeJoint>()->Angle(); }

    Ref<DrivableTank> tank;
    Ref<AutoPilotGunController> guns;
};

TEST_F(PoliceTank, AHostileCrewSwingsTheTurretAtTheHeroAndFires) {
    Crew(-5);
    ASSERT_TRUE(guns->IsInit());
    ASSERT_TRUE(guns->Weapon());
    game.WaitUntil([&] { return guns->Weapon()->IsRecharging; }, 4s);
    game.Screenshot("police-tank-fires");
    EXPECT_TRUE(guns->Weapon()->IsRecharging);
    // He stood off the tank's bow: the turret has swung further round to him than the hull has.
    const Vec3 him = hero.Position();
    EXPECT_LT(OffAim(tank->Tower->Forward(), him) + 3, OffAim(tank->Forward(), him));
}

TEST_F(PoliceTank, AtPeaceWithThePoliceItHoldsItsFire) {
    Crew(0);
    ASSERT_TRUE(guns->IsInit());
    game.Wait(3s);
    EXPECT_FALSE(guns->Weapon()->IsRecharging);
    EXPECT_LT(std::abs(TurretAngle()), 2);
}

TEST_F(PoliceTank, TheTurretIsGivenBackWithTheAutopilot) {
    Crew(-5);
    ASSERT_TRUE(guns->IsInit());
    guns->Get<Autopilot>()->DeInit();
    EXPECT_FALSE(guns->IsInit());
    EXPECT_FALSE(guns->Weapon());
}

}  // namespace
}  // namespace Testing
