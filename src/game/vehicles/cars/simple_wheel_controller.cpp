/*
 * Places the wheel model at the simulated pose each frame, and varies the collider's radius
 * between its starting size and about half as much again.
 */
#include "game/vehicles/cars/simple_wheel_controller.h"

#include "engine/physics/wheel_collider.h"

namespace Game {

void SimpleWheelController::OnCreate() {
    if (!WheelModel) WheelModel = Host().Child(0);
    if (!Wheel) Wheel = Get<WheelCollider>();
    startWheelRadius = Wheel->Radius;
}

void SimpleWheelController::OnFrame() {
    const Vec3 simulated = Wheel->WheelPosition();
    const bool isPinned = IsBikeWheel && WheelPoint;
    WheelModel->SetPose(isPinned ? WithY(WheelPoint->Position(), simulated.y) : simulated, Wheel->WheelRotation());
}

void SimpleWheelController::AdjustRadius() {
    constexpr float kMostGrowth = 1.5f;
    // Shrinking runs twice as fast as growing, and stops at the starting radius.
    if (Wheel->IsGrounded())
        Wheel->Radius = std::max(Wheel->Radius - 2 * Time::Delta(), startWheelRadius);
    else if (Wheel->Radius < startWheelRadius * kMostGrowth)
        Wheel->Radius += Time::Delta();
}

void SimpleWheelController::ResetWheelCollider() { Wheel->Radius = startWheelRadius; }

}  // namespace Game
