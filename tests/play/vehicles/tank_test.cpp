/*
 * Plays the tank from boarding to wreck: its tracks, turret, gun and reload gauge, and the hero's
 * place in or beside it. The fixture builds on TargetRange, whose street, hero, camera, blocks and
 * dummies the tests use. It puts a tank beside the hero and waits until he may get in, so a test
 * can board at once or act on the tank from outside.
 */
#include "content/templates/vehicles/heavy_vehicles.h"
#include "engine/physics/joint.h"
#include "engine/physics/wheel_collider.h"
#include "engine/ui/image.h"
#include "game/camera/input/panels/vehicle_panels.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/vehicles/destroyed_car.h"
#include "game/vehicles/tank/drivable_tank.h"
#include "game/vehicles/tank/tank_controller.h"
#include "game/vehicles/tank/tank_gun_controller.h"
#include "game/vehicles/vehicle_status.h"
#include "support/target_range.h"

namespace Testing {
namespace {

using namespace Game;

class Tank : public TargetRange {
protected:
    // The base class is built first, so the street and the hero are ready here. The tank stands 4
    // to the side and 2 ahead, about 4.5 away, which must be near enough for the way in to be
    // offered.
    Tank() {
        StandAt(street);
        tank = PoolManager::Instance()->GetFromPool<DrivableTank>(Content::TankTemplate(), street + Vec3{4, 0.1f, 2});
        game.Wait(1s);
        game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    }

    // Being aboard is not the end of it: the further 3.5 seconds pass before a test drives or
    // aims.
    void Board() {
        game.Press(Key::E);
        game.WaitUntil(PlayerInteractionsManager::HeroIsAboard, 3s);
        game.Wait(3500ms);
    }

    /// Degrees from the turret's forward to the point, seen from above.
    float TurretOffAim(Vec3 point) const {
        // DeltaAngle takes the shorter way round, so headings of 350 and 10 are 20 apart, not 340.
        // The height of the point plays no part.
        return std::abs(DeltaAngle(Heading(tank->Tower->Forward()), Heading(point - tank->Tower->Position())));
    }

    Ref<DrivableTank> tank;
};

TEST_F(Tank, ItDrivesAndTurnsOnTheSpot) {
    Board();
    EXPECT_FALSE(hero.rootModel->IsActiveSelf());
    EXPECT_TRUE(game.Shows("Tank/GetOutButton"));
    const Vec3 start = tank->Position();
    // Full throttle and full steer: all the pull on the outer track.
    game.KeyDown(Key::W);
    game.KeyDown(Key::D);
    game.Wait(300ms);
    // In a right turn the left track is the outer one. This is read while both keys are down,
    // since letting go of D changes the shares.
    for (const auto& wheel : tank->WheelCollidersLeft) EXPECT_GT(wheel->MotorTorque, 0);
    for (const auto& wheel : tank->WheelCollidersRight) EXPECT_EQ(wheel->MotorTorque, 0);
    game.KeyUp(Key::D);
    game.Wait(2700ms);
    game.KeyUp(Key::W);
    game.Screenshot("tank-driving");
    EXPECT_GT(Distance(tank->Position(), start), 6);
    // Brakes and then waits, so that the turn on the spot starts from rest.
    game.Hold(Key::S, 2s);
    game.Wait(1s);

    const Vec3 before = tank->Position();
    const float heading = tank->Host().EulerAngles().y;
    game.Hold(Key::D, 3s);
    game.Screenshot("tank-turning");
    // The sign matters: a right turn counts as positive. A turn of 200 degrees would read as -160
    // and fail.
    EXPECT_GT(DeltaAngle(heading, tank->Host().EulerAngles().y), 45);
    EXPECT_LT(Distance(Horizontal(tank->Position()), Horizontal(before)), 1.5f);
    EXPECT_LT(std::abs(DeltaAngle(0, tank->Host().EulerAngles().z)), 5);

    game.Press(Key::E);
    game.Wait(1s);
    EXPECT_TRUE(hero.rootModel->IsActiveSelf());
    EXPECT_FALSE(PlayerInteractionsManager::Instance()->inVehicle);
}

TEST_F(Tank, TheTurretFollowsTheAimWithinItsLimits) {
    Board();
    const Vec3 aside = tank->Position() + tank->Host().Right() * 25.0f + kUp * 2.0f;
    LookAt(aside);
    game.Wait(3s);
    game.Screenshot("tank-turret-aside");
    EXPECT_LT(TurretOffAim(aside), 12);

    // The point lies 3 to the left of straight behind, about 173 degrees round. That is beyond the
    // turret's reach, so it should stop near 160.
    const Vec3 behind = tank->Position() - tank->Forward() * 25.0f - tank->Host().Right() * 3.0f;
    for (int i = 0; i < 3; ++i) LookAt(behind), game.Wait(1s);
    game.Wait(3s);
    EXPECT_NEAR(std::abs(tank->Tower->Get<HingeJoint>()->Angle()), 160, 6);

    const TurretAim limits;
    // Euler angles run from 0 to 360, so a raised barrel counts down from 360: 20 degrees up reads
    // as 340. A lowered one reads as a small positive angle.
    const auto pitchOf = [&] { return tank->MainGun->LocalEulerAngles().x; };
    // Rises 30 over a distance of 8, about 75 degrees, so the barrel should come to rest at its
    // upper limit.
    LookAt(tank->Tower->Position() + tank->Tower->Forward() * 8.0f + kUp * 30.0f);
    game.Wait(2s);
    EXPECT_NEAR(pitchOf(), 360 - limits.MaxElevationLimit, 1);
    game.Screenshot("tank-barrel-up");
    // Looking up, the camera sinks towards the ground behind the tank, but never into it.
    Bounds hull = tank->GetVehicleStatus()->Get<Collider>()->WorldBounds();
    // The box is stretched to below the street, so a camera under the tank counts as inside it
    // too.
    hull.Min.y = street.y - 1;
    EXPECT_FALSE(hull.Contains(camera.Position()));
    LookAt(tank->Tower->Position() + tank->Tower->Forward() * 4.0f - kUp * 3.0f);
    game.Wait(2s);
    EXPECT_LE(pitchOf(), limits.MinElevationLimit + 0.01f);
}

TEST_F(Tank, AShellExplodesAndTheReloadFills) {
    Board();
    const Vec3 wall = tank->Position() + tank->Forward() * 25.0f;
    // Blocks and dummies are placed relative to the street here, hence the subtraction from world
    // positions.
    AddBlock(wall - street + kUp * 2.0f, {8, 4, 1});
    // Off to the side and short of the wall, out of the line of fire, so only the explosion can
    // hurt this dummy.
    const Game::HitEntity& beside = AddDummy(wall - street - tank->Forward() * 2.5f + tank->Host().Right() * 3.0f);
    LookAt(wall + kUp * 2.0f);
    game.Wait(2s);
    const Ui::Image& reload = *TankControlPanel::Instance()->ReloadIndicator;
    game.Press(Key::MouseLeft);
    game.Wait(200ms);
    game.Screenshot("tank-shot");
    // The gauge empties with the shot and is read three times: under 0.3 after 0.2 seconds, partly
    // filled after about 1.2, and full after about 3.2.
    EXPECT_LT(reload.FillAmount, 0.3f);
    EXPECT_TRUE(tank->Guns()->Weapon()->IsRecharging);
    game.Wait(1s);
    game.Screenshot("tank-reloading");
    EXPECT_GT(Lost(beside), 0);
    EXPECT_GT(reload.FillAmount, 0.3f);
    EXPECT_LT(reload.FillAmount, 1);
    game.Wait(2s);
    EXPECT_EQ(reload.FillAmount, 1);
    EXPECT_EQ(hero.Health.Current, hero.Health.Max);
}

TEST_F(Tank, AWreckedTankThrowsItsTurretOff) {
    const Vec3 place = tank->Position();
    tank->GetVehicleStatus()->Die();
    game.Wait(600ms);
    game.Screenshot("tank-wreck");
    EXPECT_FALSE(tank->Host().IsActive());
    const auto wrecks = Scenes::FindAll<DestroyedCar>();
    // Stops the test here if there is no wreck, since front() on an empty list is undefined.
    ASSERT_EQ(wrecks.size(), 1u);
    EXPECT_LT(Distance(wrecks.front()->Position(), place), 3);
    // The thrown part is found as the first entry in the wreck's RightWheels. It must land more
    // than 2 from the wreck itself.
    EXPECT_GT(Distance(wrecks.front()->RightWheels.front()->Position(), wrecks.front()->Position()), 2);
    game.Wait(6s);
    EXPECT_TRUE(Scenes::FindAll<DestroyedCar>().empty());
}

TEST_F(Tank, HeStaysInSightWhenHeMayNotClimbIn) {
    constexpr int kPistol = 108, kSlot = 2;
    WeaponController& weapons = *PlayerManager::Instance()->WeaponController();
    // The cast to a reference throws if the item is not a weapon, so a wrong number cannot go
    // unnoticed.
    weapons.EquipWeapon(dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kPistol)), kSlot, false);
    weapons.ChooseSlot(kSlot);
    game.Wait(500ms);
    // Reloading, he keeps his hands on the gun.
    weapons.CurrentRangedWeapon()->RechargeCall();
    // The fixture has already seen the way in offered, so what holds him back now is the reload
    // and not the distance.
    game.Press(Key::E);
    game.Wait(300ms);
    EXPECT_FALSE(PlayerInteractionsManager::Instance()->inVehicle);
    EXPECT_TRUE(hero.rootModel->IsActiveSelf());
}

}  // namespace
}  // namespace Testing
