/*
 * Turns a camera that stays in place towards a point within a given time. LookAt stores the start
 * and the goal and sets the clock; PostUpdate runs it down, has Turn move the view and calls
 * OnLookAtFinished once the time falls below zero. While there is a Target, each fixed step starts
 * a new turn.
 */
#include "game/camera/generic/look_at_camera_mode.h"

#include "game/camera/camera_math.h"

namespace Game {

void LookAtCameraMode::Init() {
    GenericCameraMode::Init();
    targetTimeout = -1;
}

void LookAtCameraMode::OnActivate() {
    cameraTarget = PointAhead();
    MeasureDistance();
}

void LookAtCameraMode::FixedStepUpdate() {
    constexpr float kReAimSeconds = 0.1f;
    if (Target) LookAt(Target->Position() + kUp, kReAimSeconds);
}

void LookAtCameraMode::LookAt(Vec3 from, Vec3 point, float timeout) {
    oldTarget = cameraTarget;
    newTarget = point;
    oldRot = Eye().Rotation();
    newRot = LookRotation(point - from);
    // Below zero means idle, so a negative timeout is raised to 0, or PostUpdate would ignore the
    // request.
    targetTimeoutMax = targetTimeout = std::max(timeout, 0.0f);
}

void LookAtCameraMode::PostUpdate() {
    UpdateFOV();
    if (targetTimeout < 0) return;
    targetTimeout -= Time::Delta();
    Turn();
    if (targetTimeout < 0) OnLookAtFinished();
}

void LookAtCameraMode::Turn() {
    constexpr float kPivotRate = 2;
    if (config->GetBool("InterpolateTarget")) {
        cameraTarget = Lerp(oldTarget, newTarget, Time::Delta() * kPivotRate);
        Eye().LookAt(cameraTarget);
        return;
    }
    const float t = 1 - InverseLerp(0, targetTimeoutMax, targetTimeout);
    const Quat wanted = Slerp(oldRot, newRot, Interpolation::LerpS(0.0f, 1.0f, t));
    Eye().SetRotation(Slerp(Eye().Rotation(), wanted, Time::Delta()));
}

}  // namespace Game
