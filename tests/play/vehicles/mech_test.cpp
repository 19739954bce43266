/*
 * Drives both mech kinds through a running scene with simulated keys and mouse, and compares
 * animator states, positions, sounds and camera places with expected values. Boarding keeps one
 * order: wait for the button, press E, wait for `boarding.inVehicle`, then let the mech stand up
 * before anything is measured. The parameterised tests do this in their own bodies, while the
 * `Bigfoot` fixture does it in its constructor, so its tests begin with the hero aboard. The city
 * test boards nothing and only looks for the parked mechs.
 */
#include "content/art/sound/sounds.h"
#include "content/city/layout/places.h"
#include "content/templates/vehicles/mechs.h"
#include "engine/animation/animator.h"
#include "game/camera/camera_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/projectiles/homing_projectile.h"
#include "game/combat/projectiles/range_weapon_projectile.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles/mechs/drivable_mech.h"
#include "game/vehicles/mechs/mech_gun_controller.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

class Mechs : public HeroScene, public ::testing::WithParamInterface<Content::MechKind> {
protected:
    DrivableMech& Park(Vec3 offset) {
        const Template model = Content::MechTemplate(GetParam());
        // The small lift keeps it from starting inside the ground; it has time to settle while the
        // tests wait for the button.
        return *PoolManager::Instance()->GetFromPool<DrivableMech>(model, street + offset + kUp * 0.1f);
    }

    PlayerInteractionsManager& boarding = *PlayerInteractionsManager::Instance();
};

TEST_P(Mechs, StandsUpWalksShootsAndSitsDown) {
    const std::string name = GetParam() == Content::MechKind::Bigfoot ? "bigfoot" : "spider";
    DrivableMech& mech = Park({-4, 0, 3});
    Animator& animator = *mech.Get<Animator>();
    game.Wait(1s);
    game.Screenshot(name + "-parked");
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    game.Press(Key::E);
    game.WaitUntil([&] { return boarding.inVehicle; }, 5s);
    // The hero's own model is hidden for as long as he sits inside, and is checked to be back at
    // the end.
    EXPECT_FALSE(hero.rootModel->IsActiveSelf());
    game.Wait(1200ms);
    game.Screenshot(name + "-standing-up");
    game.Wait(1500ms);
    EXPECT_EQ(animator.CurrentState().Name, "Move");

    // Taken only once it stands, so that the rise from sitting doesn't count against the height
    // check below.
    const Vec3 start = mech.Position();
    game.Hold(Key::W, 1500ms);
    game.Screenshot(name + "-walking");
    game.Hold(Key::W, 1500ms);
    // Height is left out of the distance and checked by itself, so falling or climbing can't pass
    // for walking.
    EXPECT_GT(Distance(Horizontal(mech.Position()), Horizontal(start)), 4);
    EXPECT_LT(std::abs(mech.Position().y - start.y), 0.5f);

    const MechGunController& guns = *mech.GunController();
    // The button stays down through the state check and the screenshot, so both catch the mech in
    // the middle of firing.
    game.KeyDown(Key::MouseLeft);
    game.Wait(500ms);
    // The spider's turret aims by itself, while a biped braces to shoot.
    if (GetParam() == Content::MechKind::Bigfoot) {
        EXPECT_EQ(animator.CurrentState().Name, "Fire");
    }
    game.Screenshot(name + "-firing");
    game.KeyUp(Key::MouseLeft);
    // Strictly less than the capacity: each of the two guns has to have spent at least one round.
    EXPECT_LT(guns.rangedWeapon1->AmmoInCartridgeCount(), guns.rangedWeapon1->AmmoCartridgeCapacity);
    EXPECT_LT(guns.rangedWeapon2->AmmoInCartridgeCount(), guns.rangedWeapon2->AmmoCartridgeCapacity);
    game.Hold(Key::MouseRight, 300ms);
    game.Wait(200ms);
    game.Screenshot(name + "-rocket");
    // This needs the rocket still in flight 200 ms after the button is let go; one that had
    // already hit something might no longer be found.
    EXPECT_FALSE(Scenes::FindAll<HomingProjectile>().empty()) << "a homing rocket is on its way";
    EXPECT_LT(guns.rangeWeaponProjectile->GetRechargeStatus(), 1);

    game.WaitUntil([&] { return game.Shows("Mech/GetOutButton"); }, 6s);
    game.Press(Key::E);
    game.WaitUntil([&] { return !boarding.inVehicle; }, 3s);
    game.Wait(1200ms);
    game.Screenshot(name + "-sitting-down");
    game.Wait(2s);
    EXPECT_EQ(animator.CurrentState().Name, "Sitting");
    // The animator is switched off once the mech has sat down, yet its last state can still be
    // read.
    EXPECT_FALSE(animator.IsEnabled());
    // The gun controller is gone after the driver leaves, so the `guns` reference taken above must
    // not be used from here on.
    EXPECT_FALSE(mech.GunController());
    EXPECT_TRUE(hero.rootModel->IsActiveSelf());
}

TEST(MechsInTheCity, OneOfEachWaitsForTheHero) {
    GameDriver game = GameDriver::InCity();
    // Only the first element spells out its type; the second is converted to the same pair of
    // `const char*` and model name.
    for (const auto& [place, model] :
         {std::pair{"Military Yard", VehicleList::Bigfoot}, {"Scrapyard", VehicleList::Spider}}) {
        const Vec3 near = Content::PlaceNamed(place).Position;
        game.PlaceHero(near + kBack * 14.0f);
        game.Wait(3s);
        game.Screenshot(std::string("parked-") + place);
        const auto parked = Scenes::FindAll<DrivableMech>();
        // Both the model and the distance must match, since a mech of the same kind may stand
        // elsewhere in the city.
        const auto found = std::ranges::find_if(parked, [&](const Ref<DrivableMech>& mech) {
            return mech->VehicleSpecificPrefab->Name == model && Distance(mech->Position(), near) < 40;
        });
        // Has to stop the test here, because the end iterator can't be dereferenced below.
        ASSERT_NE(found, parked.end()) << place;
        EXPECT_NEAR((*found)->Position().y, near.y, 0.3f);
    }
}

class Bigfoot : public HeroScene {
protected:
    // The members declared further down are initialised before this body runs, so the mech is
    // already on the street when the wait for its button begins.
    Bigfoot() {
        game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
        game.Press(Key::E);
        game.WaitUntil([&] { return boarding.inVehicle; }, 5s);
        game.Wait(2500ms);
    }

    // The qualification is needed: inside the class this method hides the free function of the
    // same name.
    float Heading() const { return Engine::Heading(mech.Forward()); }
    // Valid only while somebody drives, because the mech has no controller once its driver is out.
    AudioSource& Steps() const { return *mech.controller->EngineAudioSource; }

    DrivableMech& mech = *PoolManager::Instance()->GetFromPool<DrivableMech>(
        Content::MechTemplate(Content::MechKind::Bigfoot), street + Vec3{-4, 0.1f, 3});
    PlayerInteractionsManager& boarding = *PlayerInteractionsManager::Instance();
};

TEST_F(Bigfoot, EachPressTurnsItOnceAndItsStepsQuicken) {
    EXPECT_EQ(Steps().Clip(), Content::SoundNamed("MechIdle"));
    EXPECT_FLOAT_EQ(Steps().Pitch, 0.8f);

    // The key is held for 3 s in all, yet the heading changes by a single quarter turn: a press
    // counts once, not for as long as it lasts.
    const float start = Heading();
    game.KeyDown(Key::X);
    game.Wait(600ms);
    // The turning sound plays through, however long the button is held.
    EXPECT_EQ(Steps().Clip(), Content::SoundNamed("MechSideTurn"));
    // A clip restarted on every frame would stay near zero. Over 0.4 s, read 600 ms after the
    // press, means that it has run on from one start.
    EXPECT_GT(Steps().PlayTime(), 0.4f);
    game.Wait(2400ms);
    game.KeyUp(Key::X);
    game.Wait(500ms);
    EXPECT_NEAR(DeltaAngle(start, Heading()), 90, 4);

    game.Hold(Key::S, 3500ms);
    game.Wait(500ms);
    // Measured from the first heading, 90 + 180 = 270, which is the same direction as -90, so the
    // sign is dropped.
    EXPECT_NEAR(std::abs(DeltaAngle(start, Heading())), 90, 4) << "a half turn from a quarter";

    game.KeyDown(Key::W);
    game.Wait(2500ms);
    EXPECT_EQ(Steps().Clip(), Content::SoundNamed("MechStep"));
    // About 1.067, against 0.8 when standing idle.
    EXPECT_NEAR(Steps().Pitch, 0.4f + 0.8f / 1.2f, 0.01f);
    game.KeyUp(Key::W);
}

TEST_F(Bigfoot, WithLimitedShotsOnlyItsBackwardAxisIsOpenToFire) {
    MechGunController& guns = *mech.GunController();
    const Vec3 ahead = mech.Forward(), right = mech.Host().Right();
    EXPECT_TRUE(guns.DirectionPermittedForShooting(ahead));
    guns.LimitedShotDirections = true;
    // The sign picks the side. On one side 20 passes and 30 fails, on the other 24 passes and 40
    // fails, so the edges lie between those values. 180 is straight ahead, which was permitted
    // until the limit was switched on.
    constexpr struct {
        float degrees;  // From its backward axis, to its right.
        bool permitted;
    } kShots[] = {{0, true}, {20, true}, {-24, true}, {30, false}, {-40, false}, {180, false}, {90, false}};
    for (const auto& [degrees, permitted] : kShots) {
        const Vec3 shot = AngleAxis(degrees, kUp) * -ahead;
        // Tripling the vector shows that only its direction matters, so callers needn't normalise
        // it.
        EXPECT_EQ(guns.DirectionPermittedForShooting(shot * 3.0f), permitted) << degrees;
    }
    EXPECT_FALSE(guns.DirectionPermittedForShooting(right));
}

TEST_F(Bigfoot, DeepWaterPutsTheDriverOutAndTheMechStops) {
    Object& water = Object::Create("Flood");
    water.SetPosition(mech.Position() + kUp * 7.0f);
    water.SetLayer(Layer::Water);
    // Taking 8 as the box's full height, its centre lies 7 - 4 = 3 above the mech, so the water
    // reaches from 1 below the mech's position to 7 above it. As a trigger it doesn't block the
    // mech's way.
    water.Add<BoxCollider>(Vec3{40, 8, 40}, kDown * 4.0f).SetTrigger(true);
    // W stays down until the checks are over: the mech has to stop because its driver is out, not
    // because the key was released.
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return !boarding.inVehicle; }, 3s);
    game.Wait(1s);
    EXPECT_EQ(mech.Get<Animator>()->GetFloat("Forward"), 0);
    EXPECT_FALSE(mech.controller);
    game.KeyUp(Key::W);
}

TEST_P(Mechs, StandingUpItKeepsTheWayItWasParked) {
    const Template model = Content::MechTemplate(GetParam());
    // Fetched directly rather than through `Park`, which takes no rotation.
    DrivableMech& mech =
        *PoolManager::Instance()->GetFromPool<DrivableMech>(model, street + Vec3{-4, 0.1f, 3}, Yaw(90));
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    game.Press(Key::E);
    game.WaitUntil([&] { return boarding.inVehicle; }, 5s);
    game.Wait(2500ms);
    EXPECT_NEAR(DeltaAngle(90, Engine::Heading(mech.Forward())), 0, 2);
    // A dot product of 0.99 still allows a lean of about 8 degrees.
    EXPECT_NEAR(Dot(mech.Host().Up(), kUp), 1, 0.01f);
}

TEST_P(Mechs, ItsDriverLookingUpHasTheCameraBehindItAndNeverUnderIt) {
    DrivableMech& mech = Park({-4, 0, 3});
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    game.Press(Key::E);
    game.WaitUntil([&] { return boarding.inVehicle; }, 5s);
    game.Wait(2500ms);
    const Camera& camera = *CameraManager::Instance()->SorelCamera;
    // Half the collider's width along the world's x axis, measured after the mech has stood up.
    const float radius = mech.mainCollider->WorldBounds().Size().x / 2;
    // The mouse moves only up: the camera swings in the plane behind it and never steps aside.
    const auto aside = [&] { return Dot(camera.Position() - mech.Position(), mech.Host().Right()); };
    float nearest = kInfinity, longestStep = 0, last = aside();
    // Moves the mouse by 90 * 40 = 3600 in all, one nominal frame at a time, so that a jump
    // lasting a single frame is seen too.
    for (int frame = 0; frame < 90; ++frame) {
        game.MoveMouseBy({0, 40}, Duration(Time::kNominalFrame));
        nearest = std::min(nearest, Length(Horizontal(camera.Position() - mech.Position())));
        // `exchange` stores the new offset and returns the one before: from 0.1 to 0.35 is a step
        // of 0.25, just within the limit. The second `aside()` reads the same still scene, so the
        // order of evaluation doesn't matter.
        longestStep = std::max(longestStep, std::abs(std::exchange(last, aside()) - aside()));
    }
    game.Screenshot(GetParam() == Content::MechKind::Bigfoot ? "bigfoot-looking-up" : "spider-looking-up");
    // At least some 17 degrees upwards. Without this the two checks below could pass with a camera
    // that never moved.
    EXPECT_GT(camera.Forward().y, 0.3f) << "it looks up";
    EXPECT_GT(nearest, radius + 1) << "never at its feet";
    EXPECT_LT(longestStep, 0.3f) << "no jumps from side to side";
}

// Each of the three `TEST_P` bodies above runs once per kind, six runs in all.
INSTANTIATE_TEST_SUITE_P(BothKinds, Mechs, ::testing::Values(Content::MechKind::Bigfoot, Content::MechKind::Spider));

}  // namespace
}  // namespace Testing
