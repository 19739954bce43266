/*
 * Times a physics step in a crowded scene: cars with trigger boxes, tossed ragdolls and a batch of
 * rays among twenty thousand blocks. The scene is built once, and then each timed run tosses the
 * ragdolls if it is their turn, casts the rays and ticks the application.
 */
#include "bench/bench.h"
#include "engine/scene/application.h"
#include "support/physics_rigs.h"

namespace {

using namespace Testing;

constexpr int kBlocks = 20'000;
constexpr int kVehicles = 30;
constexpr int kRagdolls = 10;
constexpr int kTriggersPerVehicle = 5;
constexpr int kRays = 200;
constexpr int kStepsPerToss = 75;

/// Rows of blocks, with a free lane along each multiple of ten metres.
void BuildStreets() {
    constexpr int kPerRow = 200;
    AddGround();
    // Block 401, for example, is the second of row 2 and stands at x = 2 * 10 + 5 = 25, z = 5.
    for (int i = 0; i < kBlocks; ++i) AddBlock(Vec3(i / kPerRow * 10 + 5, 2, i % kPerRow * 5), {3, 4, 4});
}

TestVehicle AddCarWithSensors(Vec3 position) {
    TestVehicle car(position);
    for (const Ref<WheelCollider>& wheel : car.Wheels) wheel->MotorTorque = 100;
    for (int i = 0; i < kTriggersPerVehicle; ++i) {
        // Five sensors stand side by side, from x = -3 to x = 3 in steps of 1.5.
        Object& sensor = car.Body->Host().AddChild("Sensor", Vec3(i * 1.5f - 3, 1, 3));
        sensor.Add<BoxCollider>(Vec3(1, 1, 4)).SetTrigger(true);
    }
    return car;
}

/// Everything keeps moving: cars drive, their sensors brush the blocks, and ragdolls are tossed before they sleep.
void StepBusyCity() {
    Application app;
    BuildStreets();
    for (int i = 0; i < kVehicles; ++i) AddCarWithSensors(Vec3(i * 10, 0, 20));
    std::vector<Ref<Rigidbody>> hips;
    for (int i = 0; i < kRagdolls; ++i) {
        hips.push_back(AddRagdoll(Vec3(500 + i * 10, 0.5f, 50)).front());
        hips.back()->Host().Root().SetActive(true);
    }

    int steps = 0;
    const double step = Bench::MedianMs(600, [&] {
        // Tosses on the first run and on each 75th after it; the count has already gone up when
        // the rays below use it.
        if (steps++ % kStepsPerToss == 0) {
            for (const Ref<Rigidbody>& body : hips) body->AddForce({0, 15, 10}, ForceMode::VelocityChange);
        }
        for (int i = 0; i < kRays; ++i) {
            // Starts each ray on a multiple of ten metres, in a lane and not inside a block, and
            // moves it one lane on with each step. Ray 3 at a count of 1 starts at x = 112 % 100 *
            // 10 = 120, z = 15.
            const Vec3 origin((i * 37 + steps) % 100 * 10, 1.5f, i * 5);
            Physics::Raycast(origin, Euler(5, static_cast<float>(i * 47), 0) * kForward, 50);
        }
        app.Tick(Time::kPhysicsStep);
    });
    Bench::Report("physics.busy_step_ms", step, 2);
}

const Bench::Case kCase("physics", StepBusyCity);

}  // namespace
