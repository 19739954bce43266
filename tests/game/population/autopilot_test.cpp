/*
 * Drives an autopilot by hand on a car body that nobody steers, checking its sensor boxes, its
 * stuck state and its reset between crews. Pilot() builds the car and keeps its rigidbody in the
 * fixture, and the tests then pass that body to Init, so Pilot() has to come first. Time matters
 * to the stuck state, which is reached by letting the scene run with the car at rest.
 */
#include "game/population/autopilot/autopilot.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using Sensor = Autopilot::Sensor;

class AutopilotTest : public SceneTest {
protected:
    /// A bare body with an autopilot and its five boxes; nobody to chase.
    Autopilot& Pilot() {
        Object& car = Build([](Object& root) {
            root.Add<Rigidbody>(1200).SetUsesGravity(false);
            root.Add<BoxCollider>(Vec3{2, 1.5f, 4});
            Object& pilot = root.AddChild("Autopilot");
            Object& triggers = pilot.AddChild("Triggers");
            for (int i = 0; i < 5; ++i) {
                Object& box = triggers.AddChild(fmt::format("Sensor {}", i));
                box.Add<BoxCollider>(Vec3{1, 1, 0.01f}).SetTrigger(true);
                // The loop index doubles as the sensor's enum value, so the five boxes cover the
                // values 0 to 4, one each.
                box.Add<CollisionTrigger>().SensorType = static_cast<Sensor>(i);
            }
            pilot.Add<Autopilot>().Triggers = triggers;
        });
        body = car.Get<Rigidbody>();
        return *car.GetInChildren<Autopilot>();
    }
    Ref<Rigidbody> body;
};

TEST_F(AutopilotTest, SensorsGrowWithSpeedTheBlockingOnesReachingFurther) {
    Autopilot& pilot = Pilot();
    pilot.Init(*body, Autopilot::Tactic::Chase);
    // 72 km/h.
    pilot.SetSpeed(20);
    pilot.UpdateSensors();
    const std::pair<Sensor, float> lengths[] = {{Sensor::Front, 24},
                                                {Sensor::Right, 12},
                                                {Sensor::Left, 12},
                                                {Sensor::RightBlocking, 15},
                                                {Sensor::LeftBlocking, 15}};
    for (const auto& [sensor, length] : lengths) {
        // A centre at half the length puts the near face at z = 0: the 24 m front box spans 0 to
        // 24, so a growing box reaches further ahead and never behind.
        EXPECT_FLOAT_EQ(pilot.SensorBox(sensor)->Size().z, length) << static_cast<int>(sensor);
        EXPECT_FLOAT_EQ(pilot.SensorBox(sensor)->Center().z, length / 2);
    }
    EXPECT_GT(pilot.SensorBox(Sensor::RightBlocking)->Center().x, pilot.SensorBox(Sensor::Right)->Center().x);
    EXPECT_LT(pilot.SensorBox(Sensor::LeftBlocking)->Center().x, 0);
}

TEST_F(AutopilotTest, ANearObstacleClosingInCountsAndAFarOneDoesNot) {
    Autopilot& pilot = Pilot();
    pilot.Init(*body, Autopilot::Tactic::Chase);
    // The car stands still, so at 3 m/s the centres would meet after 1 s from a gap of 3 m and
    // after about 3.3 s from 10 m.
    for (const auto [gap, counts] : {std::pair{3.0f, true}, {10.0f, false}}) {
        Object& other = Build(
            [](Object& root) {
                root.Add<Rigidbody>(1000).SetUsesGravity(false);
                root.Add<BoxCollider>();
            },
            body->Host().Position() + kForward * gap);
        // Coming towards the car at 3 m/s.
        other.Get<Rigidbody>()->SetVelocity(kBack * 3.0f);
        pilot.OnSensorStay(*other.Get<Collider>(), Sensor::Front);
        // The second pass expects false, so a flag raised by the near obstacle must not linger
        // into the far one's turn.
        EXPECT_EQ(pilot.SensorFlag(Sensor::Front), counts) << gap;
        RunFrames(2);
        other.Destroy();
    }
}

TEST_F(AutopilotTest, StuckItBacksOutForTwoSecondsThenPullsAwayOnTheOtherLock) {
    Autopilot& pilot = Pilot();
    pilot.Init(*body, Autopilot::Tactic::Chase);
    RunSeconds(3.1f);
    ASSERT_TRUE(pilot.IsStacked());
    float reversing = 0, forward = 0;
    while (pilot.IsStacked()) {
        // Both values are reset on each pass, so a negative throttle or a full lock can only come
        // from ProceedStack.
        float throttle = 0.3f, steer = 0;
        // No frames run in this loop: each call has to count off one Time::Delta() itself, and the
        // sums below add up the same steps.
        pilot.ProceedStack(throttle, steer);
        (throttle < 0 ? reversing : forward) += Time::Delta();
        EXPECT_EQ(steer, throttle < 0 ? -1 : 1) << "the wheels turned the other way for each";
        // Ends the loop if the stuck state never clears; the expected total is about 3 s.
        ASSERT_LT(reversing + forward, 5);
    }
    EXPECT_NEAR(reversing, 2, 0.15f);
    EXPECT_NEAR(forward, 1, 0.15f);
}

TEST_F(AutopilotTest, AReusedAutopilotForgetsTheLastCrew) {
    Autopilot& pilot = Pilot();
    pilot.Init(*body, Autopilot::Tactic::Chase);
    RunSeconds(3.1f);
    // Dirties the crew flags on top of the stuck state, so the second Init has something of each
    // to clear.
    pilot.DriverExit = pilot.DriverWasKilled = true;
    pilot.DeInit();
    pilot.Init(*body, Autopilot::Tactic::Chase);
    EXPECT_FALSE(pilot.DriverExit);
    EXPECT_FALSE(pilot.DriverWasKilled);
    EXPECT_FALSE(pilot.IsStacked());
    EXPECT_TRUE(pilot.IsWorking());
}

}  // namespace
}  // namespace Testing
