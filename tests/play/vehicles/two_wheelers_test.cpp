/*
 * Rides the bicycle and the two motorcycles on a bare plain above the city, so that no traffic or
 * building gets in the way. The fixture lays the plain, takes a machine from the pool and gets the
 * hero on and off through the same buttons and keys as a player. The tests build on those steps to
 * check riding, stamina, crashes, hands and brake light, contact with the rider, and deep water.
 * The last one seats another rider and shoots him. Tests that use several machines destroy each
 * one before spawning the next on the same spot.
 */
#include <gtest/gtest.h>

#include "content/art/people/skeleton.h"
#include "content/city/layout/places.h"
#include "content/templates/vehicles/two_wheelers.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/camera_manager.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/population/driver_status.h"
#include "game/population/dummy_driver.h"
#include "game/vehicles/bikes/bike_controller.h"
#include "game/vehicles/bikes/motorcycle_controller.h"
#include "game/vehicles/bikes/motorcycle_specific.h"
#include "game/vehicles/vehicle_status.h"
#include "support/game_driver.h"
#include "support/physics_rigs.h"

namespace Testing {
namespace {

using namespace Content;

/// An empty plain above the roofs, where nothing is in the way.
constexpr Vec3 kTrack{0, 200, 0};

class TwoWheelers : public ::testing::Test {
protected:
    // Lays the ground only on the first call and reuses it afterwards. The hero is put there
    // before the machine, because the sector around the track has to become active first. The new
    // machine replaces the one in the bike field, so a loop must destroy the old one before
    // calling again.
    void SpawnOnTrack(TwoWheelerKind kind) {
        if (!track) track = AddGround(kTrack), track->Host().SetLayer(Layer::Terrain);
        game.PlaceHero(kTrack + kLeft * 2.5f);
        game.WaitUntil([] { return SectorManager::Instance()->IsInActiveSector(kTrack); }, 10s);
        game.Wait(1s);
        bike = PoolManager::Instance()->GetFromPool<DrivableVehicle>(TwoWheelerTemplate(kind), kTrack);
    }
    // The hero has to be standing beside the machine already. After he counts as aboard, three
    // more seconds pass before a test rides off.
    void GetOn() {
        game.WaitUntil([&] { return game.Shows("GetInButton"); }, 7s);
        game.Press(Key::E);
        game.WaitUntil(PlayerInteractionsManager::HeroIsAboard, 5s);
        game.Wait(3s);
    }
    // Waits for the button before pressing, but does not check that he got off. Callers that care
    // look for themselves.
    void GetOff() {
        game.WaitUntil([&] { return game.Shows("GetOutButton"); }, 6s);
        game.Press(Key::E);
        game.Wait(3s);
    }
    float Stamina() { return game.Hero().stats.stamina.Current; }

    // Declared before the references below, so the game is running before they are filled and is
    // torn down after they are gone.
    GameDriver game = GameDriver::InCity();
    Ref<Collider> track;
    Ref<DrivableVehicle> bike;
};

constexpr TwoWheelerKind kAll[] = {TwoWheelerKind::Bicycle, TwoWheelerKind::Crosser, TwoWheelerKind::Roadster};

TEST_F(TwoWheelers, EachTakesHimOffTurnsStopsBacksUpAndLetsHimOff) {
    for (const TwoWheelerKind kind : kAll) {
        const std::string name = StyleOf(kind).Name;
        SCOPED_TRACE(name);
        SpawnOnTrack(kind);
        game.Screenshot("two-wheeler-parked-" + name);
        GetOn();
        // The rider hangs on the machine as its child and is carried along by it.
        EXPECT_EQ(game.Hero().Host().Parent().Get(), &bike->Host());
        game.Hold(Key::W, 3s);
        EXPECT_GT(bike->Speed(), 25);
        game.Screenshot("two-wheeler-riding-" + name);

        const float heading = bike->Host().EulerAngles().y;
        game.KeyDown(Key::W);
        game.KeyDown(Key::D);
        game.Wait(1200ms);
        // Taken while both keys are still down, since the lean belongs to the turn. DeltaAngle
        // turns a reading of 330 into -30, and leaning right is negative.
        const float roll = DeltaAngle(0, bike->Host().EulerAngles().z);
        game.Screenshot("two-wheeler-turning-" + name);
        game.Wait(300ms);
        game.KeyUp(Key::D);
        game.KeyUp(Key::W);
        EXPECT_GT(std::abs(DeltaAngle(heading, bike->Host().EulerAngles().y)), 30);
        if (StyleOf(kind).HasEngine) {
            // Into the turn, up to its most.
            EXPECT_LT(roll, -25);
            EXPECT_GT(roll, -36);
        } else {
            // The bicycle is the one without an engine, and it stays upright even in a turn.
            EXPECT_NEAR(roll, 0, 1);
        }

        // Six seconds are enough to brake from full ride and then roll backwards, which is why the
        // speed must come out negative.
        game.Hold(Key::S, 6s);
        // Backing up is held to a walk.
        EXPECT_NEAR(bike->Speed(), -10, 1.5f);
        game.Wait(1500ms);
        GetOff();
        // One check for two things: he is no longer aboard, and he is no longer a child of the
        // machine.
        EXPECT_FALSE(PlayerInteractionsManager::HeroIsAboard() || game.Hero().Host().Parent());
        // An upward share of 0.95 allows a tilt of about 18 degrees, so the machine must be left
        // standing and not lying.
        EXPECT_GT(bike->Host().Up().y, 0.95f);
        game.Screenshot("two-wheeler-left-" + name);
        const Vec3 stood = game.Hero().Position();
        game.Hold(Key::S, 1s);
        EXPECT_GT(Distance(game.Hero().Position(), stood), 1);
        // Clears the spot, as the next kind appears in the same place.
        bike->DestroyVehicle();
    }
}

TEST_F(TwoWheelers, PedallingCostsStaminaAJumpMoreAndATiredRiderCoasts) {
    SpawnOnTrack(TwoWheelerKind::Bicycle);
    GetOn();
    float before = Stamina();
    game.KeyDown(Key::W);
    game.Wait(4s);
    EXPECT_TRUE(bike->controller->EngineAudioSource->IsPlaying());
    game.KeyUp(Key::W);
    // Four seconds of pedalling cost about 4, so one point of stamina a second.
    EXPECT_NEAR(before - Stamina(), 4, 0.4f);
    game.Screenshot("bicycle-pedalling");

    game.Wait(1s);
    // Measured anew after a second without pedalling, so the cost of the jump is not mixed with
    // that of the ride.
    before = Stamina();
    const float ground = bike->Position().y;
    float highest = ground;
    game.Press(Key::Space);
    game.WaitUntil(
        [&] {
            // The peak is kept from frame to frame, and the wait ends as soon as he is 0.3 above
            // the ground.
            highest = std::max(highest, bike->Position().y);
            return highest > ground + 0.3f;
        },
        1s);
    game.Screenshot("bicycle-jump");
    EXPECT_NEAR(before - Stamina(), 3, 0.5f);

    // Brings the bicycle down from its speed first, so any speed at the end must come from the
    // tired rider's pedalling.
    game.Hold(Key::S, 3s);
    game.Hero().stats.stamina.Current = 10;
    game.Hold(Key::W, 2s);
    // A fresh rider passes 25 in three seconds; with 10 stamina left, two seconds of the same key
    // must stay below 5.
    EXPECT_LT(bike->Speed(), 5);
}

TEST_F(TwoWheelers, AHardCrashThrowsTheRiderAndABumpDoesNot) {
    constexpr struct {
        TwoWheelerKind kind;
        float dropSpeed;  ///< Metres a second.
    } kCrashes[] = {{TwoWheelerKind::Bicycle, BikeController::DropSpeed},
                    {TwoWheelerKind::Crosser, MotorcycleController::DropSpeed}};
    for (const auto& [kind, dropSpeed] : kCrashes) {
        // One speed below the limit and one above it. With a DropSpeed of 10 they would be 6 and
        // 11.5, and only the second throws him.
        for (const float speed : {6.0f, dropSpeed + 1.5f}) {
            SCOPED_TRACE(fmt::format("{} at {}", StyleOf(kind).Name, speed));
            SpawnOnTrack(kind);
            GetOn();
            // A low wall, which the wheels hit and the rider clears.
            const Vec3 wall = bike->Position() + Vec3{0, 0.3f, 1.8f};
            AddBlock(wall, {4, 0.6f, 0.4f}).Host().SetLayer(Layer::SimpleStaticObject);
            // Sets the speed directly, so the crash happens at a known speed and not at whatever
            // the engine reached by the wall.
            bike->MainRigidbody()->SetVelocity(kForward * speed);
            game.Wait(1s);
            const bool thrown = speed >= dropSpeed;
            EXPECT_EQ(PlayerInteractionsManager::HeroIsAboard(), !thrown);
            if (thrown) {
                game.Screenshot(std::string("two-wheeler-crash-") + StyleOf(kind).Name);
                EXPECT_TRUE(game.Hero().CurrentRagdoll());
                // Watched as a body on the ground, and not over a standing man's head.
                const CameraManager& rig = *CameraManager::Instance();
                EXPECT_EQ(rig.CameraTarget, game.Hero().GetRagdollHips());
                EXPECT_EQ(rig.GetCurrentCameraMode()->Configuration()->GetCurrentMode(), "Ragdoll");
            } else {
                // After a mere bump he is still aboard and has to get off, so that both cases go
                // on from a hero on foot.
                GetOff();
            }
            // A thrown rider first has to get up again. The next machine is spawned only once the
            // walking controls are back.
            game.WaitUntil([&] { return !game.Hero().CurrentRagdoll() && game.Shows("Walking/Jump"); }, 15s);
            bike->DestroyVehicle();
            game.Wait(1s);
        }
    }
}

TEST_F(TwoWheelers, AMotorcyclistsArmsFollowTheBarsAndItsBrakeLightGoesOut) {
    SpawnOnTrack(TwoWheelerKind::Roadster);
    GetOn();
    const Ref<MotorcycleController> controller = bike->controller.As<MotorcycleController>();
    const Ref<MotorcicleHandsPositionController> hands =
        controller->VehicleSpecific->Get<MotorcicleHandsPositionController>();
    game.Hold(Key::W, 2s);
    game.KeyDown(Key::W);
    game.KeyDown(Key::A);
    game.Wait(700ms);
    // Steering left is negative, and the bars must be well over before the hands are compared with
    // the grips.
    EXPECT_LT(hands->SteeringShare(), -0.3f);
    for (const auto& [hand, grip] :
         {std::pair{HumanBone::LeftHand, hands->leftIkPoint}, std::pair{HumanBone::RightHand, hands->rightIkPoint}}) {
        const Ref<Object> bone = game.Hero().Get<Animator>()->Bone(hand);
        // The bone's own position is not the middle of the fist, so the offset is turned with the
        // bone and added to it.
        const Vec3 fist = bone->Position() + bone->Rotation() * kFistCentre;
        EXPECT_LT(Distance(fist, grip->Position()), 0.1f);
    }
    game.Screenshot("motorcycle-arms-on-the-bars");
    game.KeyUp(Key::A);
    game.KeyUp(Key::W);

    const Ref<Object> brakeLight = controller->VehicleSpecific->Get<CarSpecific>()->Taillights.front();
    game.KeyDown(Key::S);
    game.Wait(300ms);
    // Read while S is still down. The second look, 300 ms after letting go, shows that the light
    // does not stay on.
    EXPECT_TRUE(brakeLight->IsActive());
    game.KeyUp(Key::S);
    game.Wait(300ms);
    EXPECT_FALSE(brakeLight->IsActive());
}

TEST_F(TwoWheelers, WhatTouchesTheCyclistThrowsHimUnlessItIsASensor) {
    // The same beam in the same place both times, so the layer alone decides whether he is thrown.
    for (const Layer layer : {Layer::CollisionSensor, Layer::SimpleStaticObject}) {
        SCOPED_TRACE(static_cast<int>(layer));
        SpawnOnTrack(TwoWheelerKind::Bicycle);
        GetOn();
        // A beam at the height of his chest, clear of the bicycle.
        const Ref<BoxCollider> beam =
            AddBlock(bike->Position() + Vec3{0, StyleOf(TwoWheelerKind::Bicycle).Hips.y + 0.45f, 0}, {3, 0.2f, 0.2f});
        // Set before the game runs on, so the first contact already finds the beam in its final
        // layer.
        beam->Host().SetLayer(layer);
        game.Wait(500ms);
        // One check serves both rounds: still aboard with the sensor, thrown off by the solid
        // object.
        EXPECT_EQ(PlayerInteractionsManager::HeroIsAboard(), layer == Layer::CollisionSensor);
        beam->Host().Destroy();
        if (PlayerInteractionsManager::HeroIsAboard()) GetOff();
        game.WaitUntil([&] { return !game.Hero().CurrentRagdoll() && game.Shows("Walking/Jump"); }, 15s);
        bike->DestroyVehicle();
    }
}

TEST_F(TwoWheelers, AMotorcycleInDeepWaterLosesItsThrottleAndItsEngine) {
    SpawnOnTrack(TwoWheelerKind::Crosser);
    GetOn();
    const Ref<MotorcycleController> controller = bike->controller.As<MotorcycleController>();
    game.Hold(Key::W, 1s);
    // The engine must be heard first, or its silence in the water would prove nothing.
    EXPECT_TRUE(controller->EngineAudioSource->IsPlaying());
    // Machine and rider are moved together into the sea, 70 out from the beach.
    bike->Host().SetPosition(PlaceNamed("Beach").Offset(kForward * 70.0f));
    game.KeyDown(Key::W);
    game.Wait(3s);
    // W is still held here, so the zero comes from the water and not from a released key.
    EXPECT_EQ(controller->MotorInput, 0);
    EXPECT_FALSE(controller->EngineAudioSource->IsPlaying());
    game.KeyUp(Key::W);
    game.Screenshot("motorcycle-sunk");
}

TEST_F(TwoWheelers, AShotRiderFallsOffHisMotorcycleAlive) {
    SpawnOnTrack(TwoWheelerKind::Roadster);
    // Seated as the traffic seats him.
    Object& rider = PoolManager::Instance()->GetFromPool(Template::Find("DummyDriver"), bike->Position());
    // He becomes a child of the motorcycle before InitDriver ties him to it.
    rider.SetParent(bike->Host());
    Game::DummyDriver& driver = *rider.Get<Game::DummyDriver>();
    driver.InitDriver(*bike);
    // The status is used below, so the test stops here if the rider was not set up.
    ASSERT_TRUE(driver.HaveDriver() && driver.DriverStatus);
    game.Wait(500ms);
    game.Screenshot("motorcycle-npc-rider");

    // The bullet hits the rider's own status and not the motorcycle's. It is a light wound, meant
    // to unseat him without killing him.
    driver.DriverStatus->OnHit(Game::DamageType::Bullet, game.Hero(), 20);
    game.WaitUntil([&] { return !driver.HaveDriver(); }, 2s);
    game.Wait(1s);
    game.Screenshot("motorcycle-npc-rider-shot");
    EXPECT_FALSE(driver.DriverDead);
}

}  // namespace
}  // namespace Testing
