#pragma once

#include "engine/physics/joint.h"
#include "engine/physics/wheel_collider.h"

namespace Testing {

using namespace Engine;

/// A static box.
BoxCollider& AddBlock(Vec3 center, Vec3 size, Quat rotation = kNoRotation);
/// Two kilometres square, with its top through `position`.
BoxCollider& AddGround(Vec3 position = kZero, Quat rotation = kNoRotation);

/// 1,200 kg on pairs of wheels, left before right and front to back. `position` is on the ground.
struct TestVehicle {
    explicit TestVehicle(Vec3 position = kZero, Quat rotation = kNoRotation, int axles = 2);

    void Brake(float torque);
    void Steer(float degrees) { Wheels[0]->SteerAngle = Wheels[1]->SteerAngle = degrees; }
    float Speed() const { return Dot(Body->Velocity(), Body->Forward()); }

    Ref<Rigidbody> Body;
    std::vector<Ref<WheelCollider>> Wheels;
};

/// Eleven bodies standing at `position`, the hips first. Its root is inactive.
std::vector<Ref<Rigidbody>> AddRagdoll(Vec3 position);

}  // namespace Testing
