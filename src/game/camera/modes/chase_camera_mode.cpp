#include "game/camera/modes/chase_camera_mode.h"

#include "engine/input/input.h"
#include "game/camera/camera_math.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/debug/debug_draw.h"
#include "game/camera/input/input_manager.h"
#include "game/character/player/player_manager.h"

namespace Game {

void ChaseCameraMode::Init() {
    // What the rig last followed may be gone: a wreck, say, or a ragdoll.
    if (!Target) Target = PlayerManager::Instance()->Player->Host();
    CameraMode::Init();
    if (LerpFromLastPos) targetPos = Target->Position();
    lastTargetPos = targetPos;
    springVelocity = kZero;
    if (!PlayerOwnsView()) Eye().LookAt(cameraTarget);
    targetFilter.Reset(Target->Position());
    resetTimeout = 0;
    wallReach = kInfinity;
    Game::DebugDraw::Enabled = true;
}

void ChaseCameraMode::OnActivate() { config->SetCameraMode(DefaultConfiguration); }

void ChaseCameraMode::Reset() { activateTimeout = PlayerOwnsView() ? 0 : 1; }

bool ChaseCameraMode::PlayerOwnsView() const { return Mouse::IsLocked(); }

void ChaseCameraMode::FollowTarget(Vec3 goal) {
    debugRing.Update(dbgRing, config->GetVector2("DeadZone"), targetPos, Eye().Forward());
    lastTargetPos = targetPos;
    targetPos = SmoothDamp(targetPos, BeyondDeadZone(targetPos, goal), springVelocity, config->GetFloat("Spring"),
                           Time::Delta());
}

void ChaseCameraMode::UpdateCollision(float wantedDistance) {
    const auto room =
        collision->ProcessCollision(targetPos + GetOffsetPos(), GetTargetHeadPos(), Eye().Forward(), wantedDistance);
    // A camera that is pushed in also draws its pivot towards the head.
    const float ratio =
        wantedDistance > 0 ? std::min(room.PivotRatio, room.Distance / wantedDistance) : room.PivotRatio;
    EaseDistance(room.Distance);
    const float smoothing =
        currCollisionTargetDist > ratio ? collision->GetTargetClipSpeed() : collision->GetReturnTargetSpeed();
    currCollisionTargetDist =
        SmoothDamp(currCollisionTargetDist, ratio, collisionTargetVelocity, smoothing, Time::Delta());
}

void ChaseCameraMode::ReadResetInput() {
    constexpr float kBriefHold = 0.1f;
    if (InputManager->GetInput(InputType::Reset, false)) activateTimeout = kBriefHold;
}

void ChaseCameraMode::RotateCamera(Vec2 look) {
    rotationInput = look != Vec2{};
    rotationInputTimeout = rotationInput ? 0 : rotationInputTimeout + Time::Delta();
    if (rotationInput && PlayerOwnsView()) activateTimeout = 0;
    rot = Math::ToSpherical(Eye().Forward()) +
          look * Vec2(config->GetFloat("RotationSpeedX"), config->GetFloat("RotationSpeedY"));
    rot.y = -Clamp(-rot.y * kRadToDeg, config->GetFloat("RotationYMin"), config->GetFloat("RotationYMax")) * kDegToRad;
}

void ChaseCameraMode::UpdateDistance() {
    const Vec3 toHead = GetTargetHeadPos() - Target->Position();
    cameraTarget = ShownTargetPos() + Lerp(toHead, GetOffsetPos(), currCollisionTargetDist);
}

/// The distance gives way once a physics step, but the mouse can swing the camera into a wall within a frame.
void ChaseCameraMode::KeepViewClear() {
    constexpr float kPivotClearance = 0.25f, kLensClearance = 0.2f;
    constexpr float kReleaseSpeed = 14;  ///< Metres a second.
    constexpr float kSlack = 0.001f;
    constexpr float kBodyRadius = 0.7f, kKneeHeight = 0.5f;
    if (!Target) return;
    // A ragdoll has no head at the usual height, and that place may lie in an overhang.
    const Vec3 head =
        collision->SweepAgainstWalls(Target->Position() + kUp * kKneeHeight, GetTargetHeadPos(), kPivotClearance);
    const Vec3 pivot = collision->SweepAgainstWalls(head, cameraTarget, kPivotClearance);
    const Vec3 wanted = Eye().Position() + pivot - cameraTarget;
    const float free = Distance(pivot, collision->SweepAgainstWalls(pivot, wanted, kLensClearance));

    wallReach += kReleaseSpeed * Time::Delta();
    if (free < Distance(pivot, wanted) - kSlack) wallReach = std::min(wallReach, free);
    const Vec3 eye = MoveTowards(pivot, wanted, wallReach);
    Eye().SetPosition(eye);

    const bool isInTarget = Distance(eye, ClosestPointOnSegment(eye, Target->Position(), head)) < kBodyRadius;
    hider.HideOnly(isInTarget ? Target : Ref<Object>());
}

void ChaseCameraMode::HoldBehindTarget(float elevation) {
    activateTimeout -= Time::Delta();
    if (activateTimeout > 0 || std::exchange(placeBehind, false)) rot = {TargetHeading(), elevation};
}

bool ChaseCameraMode::HasIdledFor(float timeout) {
    constexpr float kJustTurned = 0.1f;
    resetTimeout = rotationInputTimeout < kJustTurned ? timeout : resetTimeout - Time::Delta();
    return resetTimeout <= 0;
}

}  // namespace Game
