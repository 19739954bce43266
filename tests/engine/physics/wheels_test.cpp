/*
 * Drives vehicles through whole manoeuvres and checks the outcome within tolerances. Drive pushes
 * a vehicle step by step and watches its lean, while other tests set brakes, steering or motor
 * torque and let the steps run. Steps last 0.02 seconds, so 100 of them make two seconds.
 */
#include "physics_test.h"

namespace Testing {
namespace {

class PhysicsWheels : public PhysicsTest {
protected:
    /// Returns the most that the vehicle leaned, in degrees.
    float Drive(TestVehicle& vehicle, int steps, float pull = 0) {
        float lean = 0;
        for (int step = 0; step < steps; ++step) {
            // The push is given anew before each step and follows the vehicle's own heading, also
            // in a bend.
            vehicle.Body->AddRelativeForce(kForward * pull);
            RunSteps();
            lean = std::max(lean, Angle(vehicle.Body->Host().Up(), kUp));
        }
        return lean;
    }
};

TEST_F(PhysicsWheels, AParkedCarStaysOnASlopeUntilItsBrakeIsReleased) {
    const Quat slope = Euler(10, 0, 0);
    AddGround(kZero, slope);
    // The yaw is applied within the slope's frame, so the second car stands across the slope with
    // its wheels still on it.
    TestVehicle downhill(kZero, slope), across({9, 0, 0}, slope * Yaw(90));
    for (TestVehicle* car : {&downhill, &across}) car->Brake(10);
    RunSteps(500);
    EXPECT_THAT(downhill.Body->Position(), IsNear(kZero, 0.02f));
    EXPECT_THAT(across.Body->Position(), IsNear(Vec3(9, 0, 0), 0.02f));
    EXPECT_TRUE(downhill.Body->IsSleeping() && downhill.Wheels[0]->IsGrounded());
    downhill.Brake(0);
    RunSteps(100);
    // Two seconds of free rolling at 9.81 × sin 10° would give about 3.4.
    EXPECT_NEAR(downhill.Speed(), 3.3f, 0.2f);
}

TEST_F(PhysicsWheels, ACarAcceleratesStraightCornersAndBrakes) {
    AddGround();
    TestVehicle car;
    EXPECT_LT(Drive(car, 65, 16'000), 3);
    EXPECT_NEAR(car.Speed(), 60 / 3.6f, 0.3f);
    EXPECT_NEAR(car.Body->Position().x, 0, 0.02f);
    // Rolling without slip at 16.7 on a radius of 0.35 is 47.6 radians a second, or about 455
    // turns a minute.
    EXPECT_NEAR(car.Wheels[3]->Rpm(), car.Speed() / 0.35f * 60 / kTau, 5);
    EXPECT_NEAR(car.Wheels[3]->WheelPosition().y, 0.35f, 0.01f);

    car.Steer(30);
    EXPECT_LT(Drive(car, 100, 6000), 8);
    EXPECT_GT(Heading(car.Body->Forward()), 60);
    EXPECT_GT(car.Speed(), 10);
    // A small angle between travel and heading means that the car follows its wheels and does not
    // slide sideways.
    EXPECT_LT(Angle(car.Body->Velocity(), car.Body->Forward()), 15);

    car.Steer(0);
    car.Brake(800'000);
    EXPECT_LT(Drive(car, 150), 8);
    EXPECT_LT(Length(car.Body->Velocity()), 0.01f);
}

TEST_F(PhysicsWheels, ACarLandsARampJump) {
    AddGround();
    // The offset is half the block's thickness down and half its length ahead, in the ramp's own
    // frame. This puts the near edge of its top on the ground at z = 10, with no step to hit.
    AddBlock(Vec3(0, 0, 10) + Euler(-15, 0, 0) * Vec3(0, -0.5f, 4), {6, 1, 8}, Euler(-15, 0, 0));
    TestVehicle car;
    car.Body->SetVelocity({0, 0, 25});
    RunSteps(70);
    EXPECT_GT(car.Body->Position().y, 3);
    EXPECT_FALSE(car.Wheels[0]->IsGrounded());
    RunSteps(150);
    EXPECT_LT(Drive(car, 10), 1);
    EXPECT_NEAR(car.Body->Position().y, 0, 0.02f);
    EXPECT_GT(car.Speed(), 17);
}

TEST_F(PhysicsWheels, ASixWheelerTurnsOnTheSpot) {
    AddGround();
    TestVehicle tank(kZero, kNoRotation, 3);
    for (std::size_t i = 0; i < tank.Wheels.size(); ++i) tank.Wheels[i]->MotorTorque = i % 2 == 0 ? 900 : -900;
    float turned = 0;
    for (int step = 0; step < 100; ++step) {
        RunSteps();
        // Adding up the yaw rate counts a turn past 180 degrees in full, where a heading could
        // wrap round.
        turned += tank.Body->AngularVelocity().y * Time::kPhysicsStep * kRadToDeg;
    }
    EXPECT_GT(turned, 90);
    EXPECT_THAT(tank.Body->Position(), IsNear(kZero, 0.3f));
}

TEST_F(PhysicsWheels, ATwoWheelerWithFrozenRollDrivesACurve) {
    AddGround();
    TestVehicle bike;
    // Two wheels remain, one behind the other, and both move sideways by the same 0.8 to stay in
    // line.
    for (const int spare : {1, 3}) bike.Wheels[spare]->Host().SetActive(false);
    for (const int kept : {0, 2}) bike.Wheels[kept]->Host().MoveLocal({0.8f, 0, 0});
    bike.Body->SetMass(500);
    // Two wheels in a line cannot hold the body upright, so its roll is locked.
    bike.Body->SetFrozenRotation({.Z = true});
    bike.Wheels[2]->MotorTorque = 700;
    bike.Steer(8);
    EXPECT_LT(Drive(bike, 150), 3);
    EXPECT_GT(bike.Speed(), 9);
    EXPECT_GT(Heading(bike.Body->Forward()), 30);
}

}  // namespace
}  // namespace Testing
