/*
 * Checks how props react to moving bodies: when a resting one turns dynamic, how it is restored,
 * how a dangling body is held, how an arm reaches and how a door swings. Several tests throw a
 * body of a given mass and speed, run physics steps, and then read positions, velocities or the
 * clip being played.
 */
#include "engine/animation/clip_builder.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/behaviours/open_door.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/core/props/real_fixed_joint.h"
#include "game/core/props/rigid_body_slow_down.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class Props : public SceneTest {
protected:
    PseudoDynamicObject& SpawnProp() {
        return Spawn<PseudoDynamicObject>([](PseudoDynamicObject& prop) {
            prop.Host().Add<BoxCollider>();
            prop.Host().Add<ClipPlayer>();
            prop.isAnimated = true;
        });
    }

    Rigidbody& Throw(Vec3 from, Vec3 velocity, float mass) {
        Rigidbody& body = Spawn<Rigidbody>([](Rigidbody& made) { made.Host().Add<SphereCollider>(); }, from);
        body.SetMass(mass);
        // Without gravity the body keeps to a straight line, so its position follows from speed
        // and time.
        body.SetUsesGravity(false);
        body.SetVelocity(velocity);
        return body;
    }
};

TEST_F(Props, StopALightHitAndYieldToAHardOne) {
    PseudoDynamicObject& prop = SpawnProp();
    // A mass of 70 at speed 10 has a momentum of 700 and leaves the prop standing; the car below
    // brings 12,000.
    Throw({0, 0, -2}, {0, 0, 10}, 70);
    RunSteps(10);
    EXPECT_FALSE(prop.AlreadyDynamic());

    Rigidbody& car = Throw({-2, 0, 0}, {10, 0, 0}, 1200);
    RunSteps(10);
    EXPECT_TRUE(prop.AlreadyDynamic());
    EXPECT_GT(car.Velocity().x, 7);
}

TEST_F(Props, FlyAtACappedSpeedAndStandAgainAfterBeingStashed) {
    PseudoDynamicObject& prop = SpawnProp();
    prop.ReplaceOnDynamic(kRight * 20'000.0f);
    // A second call before any step must add neither another Rigidbody nor speed beyond 75.
    prop.ReplaceOnDynamic(kRight * 20'000.0f);
    RunSteps(2);
    ASSERT_EQ(prop.Host().GetAll<Rigidbody>().size(), 1);
    EXPECT_NEAR(Length(prop.Get<Rigidbody>()->Velocity()), 75, 0.01f);
    EXPECT_FALSE(prop.Get<ClipPlayer>()->IsEnabled());

    RunSeconds(5);
    // Five seconds on, the same push takes it past 150, so the limit of 75 does not bind a prop
    // that is already flying.
    prop.ReplaceOnDynamic(kRight * 20'000.0f);
    RunSteps(2);
    EXPECT_GT(Length(prop.Get<Rigidbody>()->Velocity()), 150);

    prop.Host().SetActive(false);
    prop.Host().SetActive(true);
    RunSteps(5);
    EXPECT_EQ(prop.Position(), kZero);
    EXPECT_FALSE(prop.Get<Rigidbody>());
    EXPECT_TRUE(prop.Get<ClipPlayer>()->IsEnabled());
}

TEST_F(Props, ThatDangleAreKeptNearTheirParent) {
    Rigidbody& hero = Throw(kZero, kZero, 70);
    Object& tassel = hero.Host().AddChild("Tassel", kDown);
    tassel.Add<Rigidbody>().SetUsesGravity(false);
    tassel.Add<RigidBodySlowDown>().MainRigidbody = hero;
    RunFrames();
    // The tassel began 1 below its parent; pulled 1.6 to the right, it must come back to a
    // distance of 1 in its new direction.
    tassel.SetPosition(kRight * 1.6f);
    RunFrames();
    EXPECT_THAT(tassel.Position(), IsNear(kRight, 1e-3f));
}

TEST_F(Props, AnArmPutsItsHandOnTheTarget) {
    RealFixedJoint& arm = Spawn<RealFixedJoint>([](RealFixedJoint& made) {
        made.Forearm = made.Host().AddChild("Forearm", kRight);
        made.Hand = made.Forearm->AddChild("Hand", kRight);
        made.Transition = 1;
        made.elbowAngle = 30;
        made.ForearmOfsetRotation = made.HandOfsetRotation = kZero;
    });
    arm.RooTransform = Object::Create("Root");
    arm.Target = Object::Create("Target");
    // Both arm segments are 1 long and the target is about 1.32 away, so the hand can reach it
    // with a bent elbow.
    arm.Target->SetPosition({1, 0.5f, 0.7f});
    RunFrames();
    EXPECT_THAT(arm.Hand->Position(), IsNear(arm.Target->Position(), 1e-3f));
}

TEST_F(Props, ADoorSwingsAwayFromTheHeroAndShutsBehindHim) {
    const Ref<ClipPlayer> door =
        Spawn<OpenDoor>([](OpenDoor& made) {
            made.Host().Add<BoxCollider>(Vec3(2)).SetTrigger(true);
            made.door = made.Host().Add<ClipPlayer>();
            for (const auto* name : {"OpenDoor", "OpenDoorBack", "CloseDoor", "CloseBackDoor"}) {
                made.door->Clips.push_back(ClipBuilder(name, 5));
            }
        }).door;
    // At speed 4 the hero is in the middle of the trigger after 0.5 seconds and at x = 2.4 after
    // 1.1, past its edge. Coming back he enters from the other side, which calls for the other
    // opening clip.
    Rigidbody& hero = Throw({-2, 0, 0}, {4, 0, 0}, 70);
    hero.Host().SetTag("Player");
    RunSeconds(0.5f);
    EXPECT_TRUE(door->IsPlaying("OpenDoorBack"));
    RunSeconds(0.6f);
    EXPECT_TRUE(door->IsPlaying("CloseBackDoor"));
    hero.SetVelocity({-4, 0, 0});
    RunSeconds(0.5f);
    EXPECT_TRUE(door->IsPlaying("OpenDoor"));
}

}  // namespace
}  // namespace Testing
