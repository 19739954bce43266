#include "game/camera/modes/third_person_camera_mode.h"

#include "game/camera/camera_math.h"
#include "game/camera/input/input_manager.h"
#include "game/character/target_manager.h"

namespace Game {
namespace {

constexpr auto kAimSet = "Aim";

}  // namespace

void ThirdPersonCameraMode::FixedStepUpdate() {
    if (!Target) return;
    targetFilter.AddSample(Target->Position());
    if (isCameraCliping) UpdateCollision(config->GetFloat("Distance"));
    FollowTarget(targetFilter.GetValue());
}

void ThirdPersonCameraMode::PostUpdate() {
    constexpr float kFastestPace = 250;  ///< Metres a second; anything more was a jump to another place.
    if (disableInput || !Target) return;
    NoteAimedPoint();
    ReadResetInput();
    UpdateFOV();
    const Vec2 facing = Math::ToSpherical(Eye().Forward());
    // A finger on a control that switches the look off leaves the view, and its timers, as they are.
    const Input& look = InputManager->GetInput(InputType::Rotate);
    if (look.Valid) {
        RotateCamera(std::get<Vec2>(look.Value));
    } else {
        rot = facing;
    }
    TurnAimedPoint(rot - facing);
    hasRotated |= rotationInput;

    const float pace = PlayerOwnsView() ? 0 : std::min(Length(XZ(PivotVelocity())), kFastestPace);
    UpdateFollow(pace);
    UpdateDistance();
    UpdateYRotation(pace);
    HoldBehindTarget(RestingElevation());
    LookAlong(UpdateAutoReset(Math::ToCartesian(rot)));
    KeepAimedPoint();
    UpdateAutoAim();
}

void ThirdPersonCameraMode::NoteAimedPoint() {
    const std::string& set = config->GetCurrentMode();
    const bool eases = config->GetTransitionTime(set) < 1;
    if (!eases) aimedPoint.reset();
    const std::string from = std::exchange(easingFrom, set);
    // Only the gun's view holds a point: any other set keeps the view's direction as it eases.
    if (from == set || (from != kAimSet && set != kAimSet)) return;
    // The view is still where the player last saw it.
    const Ref<TargetManager> aiming = TargetManager::InstanceIfAny();
    if (aiming && eases) aimedPoint = aiming->AimPoint();
}

void ThirdPersonCameraMode::TurnAimedPoint(Vec2 turn) {
    if (!aimedPoint || turn == Vec2{}) return;
    const Vec3 eye = Eye().Position();
    const Vec3 toPoint = *aimedPoint - eye;
    aimedPoint = eye + Math::ToCartesian(Math::ToSpherical(toPoint) + turn) * Length(toPoint);
}

void ThirdPersonCameraMode::KeepAimedPoint() {
    const Ref<TargetManager> aiming = TargetManager::InstanceIfAny();
    if (!aimedPoint || !aiming) return;
    const Ray ray = SorelCamera->ScreenRay(aiming->CurrCrosshairPosition());
    const Vec2 seen = Math::ToSpherical(ray.Direction);
    const Vec2 wanted = Math::ToSpherical(*aimedPoint - ray.Origin);
    const Vec2 turn(DeltaAngle(seen.x * kRadToDeg, wanted.x * kRadToDeg) * kDegToRad, wanted.y - seen.y);
    Eye().SetRotation(LookRotation(Math::ToCartesian(Math::ToSpherical(Eye().Forward()) + turn)));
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
    if (foe && !foe->IsActive()) return;
    const bool aimsAtFoe = foe && InputManager->GetInput(InputType::Aim, false);
    // A press let go early keeps the time it used: the next one turns only for what is left.
    if (!currentAutoAimPerformed && aimsAtFoe) {
        const Vec3 toFoe = foe->Position() + aiming->TargetLocalOffset() - Eye().Position();
        Eye().SetForward(Lerp(Eye().Forward(), toFoe, AutoAimSensitivity * Time::Delta()));
        currentAutoAimDuration += Time::Delta();
        currentAutoAimPerformed = currentAutoAimDuration >= AutoAimDuration;
    } else if (currentAutoAimPerformed && !aimsAtFoe) {
        currentAutoAimPerformed = false;
        currentAutoAimDuration = 0;
    }
}

}  // namespace Game
