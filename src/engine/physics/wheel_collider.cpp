/*
 * Places a wheel's model from what the last vehicle step left in its fields, and enters the wheel
 * in the world's list or removes it, forgetting its body and ground whenever its place in the
 * hierarchy changes.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/world/world.h"

namespace Engine {

Vec3 WheelCollider::WheelPosition() const {
    // Until a step has measured the extension, the rest pose stands in: 0.5 of 0.25 m hangs the
    // wheel 0.125 m below its mount.
    return Position() + BodyRotation() * kDown * extension.value_or(RestExtension * SuspensionDistance);
}

Quat WheelCollider::WheelRotation() const {
    // Between steps the spin is traced back, as the body's pose is.
    const float lag = Time::InPhysicsStep() || !body || body->IsSleeping() ? 0 : 1 - Time::StepFraction();
    return BodyRotation() * Euler((spinAngle - spin * lag * Time::kPhysicsStep) * kRadToDeg, SteerAngle, 0);
}

Quat WheelCollider::BodyRotation() const { return body ? body->Rotation() : Rotation(); }

void WheelCollider::OnEnable() { Use<Detail::World>().Wheels.push_back(this); }

void WheelCollider::OnDisable() {
    std::erase(Use<Detail::World>().Wheels, this);
    OnReparented();
    spin = 0;
    slip = {};
}

void WheelCollider::OnReparented() {
    if (body) body->WakeUp();
    body = nullptr;
    ground.reset();
    extension.reset();
}

}  // namespace Engine
