#include "game/camera/modes/third_person_camera_mode.h"

#include "game/camera/camera_math.h"
#include "game/camera/input/input_manager.h"
#include "game/character/target_manager.h"

namespace Game {

void ThirdPersonCameraMode::FixedStepUpdate() {
    if (!Target) return;
    targetFilter.AddSample(Target->Position());
    if (isCameraCliping) UpdateCollision(config->GetFloat("Distance"));
    FollowTarget(targetFilter.GetValue());
}

void ThirdPersonCameraMode::PostUpdate() {
    constexpr float kFastestPace = 250;  ///< Metres a second; anything more was a jump to another place.
    if (disableInput || !Target) return;
    ReadResetInput();
    UpdateFOV();
    RotateCamera(InputManager->GetInput(InputType::Rotate, Vec2{}));
    hasRotated |= rotationInput;

    const float pace = PlayerOwnsView() ? 0 : std::min(Length(XZ(PivotVelocity())), kFastestPace);
    UpdateFollow(pace);
    UpdateDistance();
    UpdateYRotation(pace);
    HoldBehindTarget(RestingElevation());
    LookAlong(UpdateAutoReset(Math::ToCartesian(rot)));
    UpdateAutoAim();
}

void ThirdPersonCameraMode::UpdateFollow(float pace) {
    constexpr float kRadiansPerMetre = 0.2f;
    const float sideways = Normalized(InputManager->GetInput(InputType::Move, Vec2{})).x;
    rot.x += Clamp01(rotationInputTimeout) * pace * config->GetFloat("FollowCoef") * sideways * Time::Delta() *
             kRadiansPerMetre;
}

void ThirdPersonCameraMode::UpdateYRotation(float pace) {
    constexpr float kStanding = 0.1f;
    if (rotationInput || pace <= kStanding) return;
    rot.y = Lerp(rot.y, RestingElevation(),
                 Clamp01(rotationInputTimeout) * Clamp01(pace * config->GetFloat("AutoYRotation") * Time::Delta()));
}

Vec3 ThirdPersonCameraMode::UpdateAutoReset(Vec3 dir) {
    constexpr float kBehind = 0.1f;  ///< Radians.
    constexpr float kRate = 10;      ///< Per second.
    if (!AutoReset || PlayerOwnsView()) return dir;
    const bool hasIdled = HasIdledFor(AutoResetTimeout);
    if (!(hasRotated ? hasIdled : swingsBackUnturned)) return dir;

    const Vec2 goal(TargetHeading(), RestingElevation());
    const float offHeading = DeltaAngle(rot.x * kRadToDeg, goal.x * kRadToDeg) * kDegToRad;
    if (std::abs(offHeading) < kBehind && std::abs(goal.y - rot.y) < kBehind) hasRotated = false;
    // Round the hero and not over his head, which the shortest arc would take when he faces the camera.
    return Math::ToCartesian(Lerp(rot, Vec2(rot.x + offHeading, goal.y), Time::Delta() * AutoResetSpeed * kRate));
}

void ThirdPersonCameraMode::UpdateAutoAim() {
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!aiming || !aiming->UseAutoAim) return;
    const Ref<Object> foe = aiming->AutoAimTarget;
    if (!foe || !InputManager->GetInput(InputType::Aim, false)) {
        currentAutoAimDuration = 0;
    } else if (foe->IsActive() && currentAutoAimDuration < AutoAimDuration) {
        const Vec3 toFoe = foe->Position() + aiming->TargetLocalOffset() - Eye().Position();
        Eye().SetForward(Lerp(Eye().Forward(), toFoe, AutoAimSensitivity * Time::Delta()));
        currentAutoAimDuration += Time::Delta();
    }
}

}  // namespace Game
