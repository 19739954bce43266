/*
 * Keeps a chase camera behind something that moves fast, with speed setting both its distance and
 * its turning. The fixed step measures the target's velocity, and the frame update reads it to
 * turn the view once the player has been idle. Subclasses supply the pivot and the elevation to
 * settle at. `Init` needs a target already set.
 */
#include "game/camera/modes/travel_camera_modes.h"

#include "game/camera/camera_math.h"
#include "game/camera/input/controls.h"

namespace Game {

void TravelCameraMode::Init() {
    ChaseCameraMode::Init();
    // Without this, the first step would take the way from the old place for a huge speed.
    lastPosition = Target->Position();
    targetVelocity = kZero;
    velocityFilter.Reset(kZero);
}

void TravelCameraMode::FixedStepUpdate() {
    if (!Target) return;
    targetFilter.AddSample(Target->Position());
    // Smoothed speed up to the previous step. The share is capped at 1, so the distance at most
    // doubles: with SpeedRollback 0.02, 25 m/s turns 4 m into 6 m.
    const float rollback = Clamp01(config->GetFloat("SpeedRollback") * Length(velocityFilter.GetValue()));
    UpdateCollision(config->GetFloat("Distance") * (1 + rollback));
    UpdateTargetVelocity();
    FollowTarget(PivotGoal());
}

void TravelCameraMode::UpdateTargetVelocity() {
    targetVelocity = (Target->Position() - std::exchange(lastPosition, Target->Position())) / Time::kPhysicsStep;
    velocityFilter.AddSample(targetVelocity);
}

void TravelCameraMode::PostUpdate() {
    if (!Target) return;
    ReadResetInput();
    UpdateFOV();
    RotateCamera({Controls::GetAxis("Horizontal_R"), Controls::GetAxis("Vertical_R")});
    if (rotationInput) autoRotSpeed = 0;
    UpdateDistance();
    HoldBehindTarget(GoalElevation());
    if (config->GetBool("AutoReset") && !PlayerOwnsView()) UpdateAutoReset();
    LookAlong(Math::ToCartesian(rot));
}

// Turns at as many degrees a second as remain, but never slower than in the last frame nor faster
// than that times the acceleration. With a minimum of 10, an acceleration of 1.1 and 60 degrees to
// go, the speed runs 11, then 12.1.
void TravelCameraMode::UpdateAutoReset() {
    if (!HasIdledFor(config->GetFloat("AutoResetTimeout"))) {
        autoCameraVelocityTurn = false;
        return;
    }
    // The goal comes before the speed limits because `GoalHeading` may zero `autoRotSpeed`, which
    // they read.
    const Vec3 view = Math::ToCartesian(rot), goal = Math::ToCartesian({GoalHeading(), GoalElevation()});
    const float remaining = Angle(view, goal);
    const float slowest = std::max(autoRotSpeed, config->GetFloat("AutoTurnMinSpeed"));
    const float fastest =
        std::min(slowest * config->GetFloat("AutoTurnAcceleration"), config->GetFloat("AutoTurnMaxSpeed"));
    autoRotSpeed = Clamp(remaining, slowest, fastest);
    const float turn = autoRotSpeed * Time::Delta();
    rot = Math::ToSpherical(RotateTowards(view, goal, turn * kDegToRad, 0));
    // This step arrives, so the next turn starts from the minimum speed again.
    if (turn >= remaining) autoRotSpeed = 0;
}

// Two thresholds stop the view from wavering near one speed: with WhenRotateSpeed 20, following
// starts above 20 km/h and lasts down to 2 km/h. Below that the present heading is the goal, so
// only the elevation is corrected.
float TravelCameraMode::GoalHeading() {
    constexpr float kKmhPerMetreASecond = 3.6f;
    constexpr float kHoldShare = 0.1f;  ///< Once turning, it follows down to this share of the speed that began it.
    const float threshold = config->GetFloat("WhenRotateSpeed") * (autoCameraVelocityTurn ? kHoldShare : 1);
    autoCameraVelocityTurn = Length(targetVelocity) * kKmhPerMetreASecond > threshold;
    if (autoCameraVelocityTurn) return Math::ToSpherical(targetVelocity).x;
    autoRotSpeed = 0;
    return rot.x;
}

void FlyCameraMode::Init() {
    TravelCameraMode::Init();
    config->LoadDefault();
}

// Without a spring the raw position is used, so the filter adds no lag.
Vec3 FlyCameraMode::PivotGoal() const {
    return config->GetFloat("Spring") > 0 ? targetFilter.GetValue() : Target->Position();
}

float FlyCameraMode::GoalElevation() const {
    const float steepest = config->GetFloat("RotationYMax") * kDegToRad;
    return Clamp(Math::ToSpherical(velocityFilter.GetValue()).y, -steepest, steepest);
}

}  // namespace Game
