/*
 * Smooths the target's position in the fixed step and hands the result to the frame update as the
 * pivot. During a change of set, the config's callbacks blend the distance.
 */
#include "game/camera/top_down/rpg_camera_mode.h"

namespace Game {

void RPGCameraMode::OnCreate() {
    Get<Config>()->TransitionStartCallback.Add(this, &RPGCameraMode::OnTransitStartMode);
    Get<Config>()->TransitCallback.Add(this, &RPGCameraMode::OnTransitMode);
}

void RPGCameraMode::Reset() {
    TopDownCameraMode::Reset();
    // Point and filter restart together, or the view would glide in from the old place. Needs a
    // target.
    targetPos = Target->Position();
    targetFilter.Reset(targetPos);
}

void RPGCameraMode::FixedStepUpdate() {
    targetFilter.AddSample(Target->Position());
    const Vec3 goal = targetFilter.GetValue();
    const Vec2 deadZone = config->GetVector2("DeadZone");
    debugRing.Update(dbgRing, deadZone, targetPos, Eye().Forward());

    targetPos = SmoothDamp(targetPos, BeyondDeadZone(targetPos, goal), springVelocity, config->GetFloat("Spring"),
                           Time::Delta());
    // With no dead zone, height skips the spring.
    if (deadZone == Vec2{}) targetPos.y = goal.y;
    UpdateCollision();
}

void RPGCameraMode::OnTransitMode(const std::string&, float t) {
    // Blends from the stored start, not the current value: from 10 to 6, t = 0.5 gives 8.
    targetDistance = Lerp(transitDistance, config->GetFloat("Distance"), t);
}

}  // namespace Game
