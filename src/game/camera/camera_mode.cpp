/*
 * Keeps what the concrete camera modes share: the pivot, the distance from it, and the camera to
 * be moved. Init fetches the rig's parts and measures that distance on activation; GameUpdate then
 * blends the settings every frame. Helpers such as GetOffsetPos and EaseDistance use what Init
 * fetched, so it must have run before them.
 */
#include "game/camera/camera_mode.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/effects/debug_lines.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_math.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/debug/debug_shapes.h"
#include "game/camera/input/input_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"

namespace Game {

void CameraMode::Init() {
    const Ref<CameraManager> rig = CameraManager::Instance();
    SorelCamera = rig->SorelCamera;
    InputManager = Game::InputManager::Instance();
    collision = CameraCollision::Instance();
    config = Get<Config>();
    if (config) config->EnsureLoaded();
    // A target that is already set wins over the rig's. With neither, pivot and distance keep
    // their earlier values.
    if (!Target) Target = rig->CameraTarget;
    if (!Target) return;
    cameraTarget = Target->Position();
    // Measured from where the camera stands now, so a mode takes over at the distance it finds;
    // the rig's CutToTarget relies on this.
    targetDistance = Distance(Eye().Position(), cameraTarget);
}

void CameraMode::GameUpdate() {
    if (Device::IsDebug() && Keys::WentDown(Key::O)) EnableOrthoCamera(!IsOrthoCamera());
    UpdateTargetDummy();
    if (!config) return;
    config->Blend();
    // Settings that hold this value override the key above within the same frame.
    if (config->IsBool("Orthographic")) EnableOrthoCamera(config->GetBool("Orthographic"));
}

void CameraMode::UpdateTargetDummy() {
    constexpr float kFullSizeDistance = 70;
    if (ShowTargetDummy && !targetDummy) targetDummy = AddDebugSphere(Host(), "TargetDummy", Colors::Magenta);
    if (!targetDummy) return;
    targetDummy->SetActive(ShowTargetDummy);
    targetDummy->SetPosition(cameraTarget);
    // Shrinks the marker as the eye comes closer: half size at 35, full size from 70 on.
    targetDummy->SetLocalScale(Vec3{Clamp01(Distance(Eye().Position(), cameraTarget) / kFullSizeDistance)});
}

Vec3 CameraMode::GetTargetHeadPos() const {
    constexpr float kCrouchedHead = 1.2f;
    const float height = InputManager->GetInput(InputType::Crouch, false) ? kCrouchedHead : collision->GetHeadOffset();
    return (Target ? Target->Position() : cameraTarget) + kUp * height;
}

Ref<Object> CameraMode::FallenBody() const {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    const Ref<Object> ragdoll = players && players->Player ? players->Player->CurrentRagdoll() : nullptr;
    return ragdoll && Target && Target->IsWithin(*ragdoll) ? ragdoll : nullptr;
}

void CameraMode::EnableCollision(bool status) {
    if (collision) collision->Enabled = status;
}

void CameraMode::EnableOrthoCamera(bool ortho) {
    // The size is set only on the change to orthographic, to 5 from a distance of 10. Repeated
    // calls with true, as from GameUpdate, leave it alone.
    if (!std::exchange(SorelCamera->IsOrthographic, ortho) && ortho)
        SorelCamera->OrthographicSize = Distance(Eye().Position(), cameraTarget) / 2;
}

float CameraMode::GetZoomFactor() const {
    const float zoom = IsOrthoCamera() ? SorelCamera->OrthographicSize : Distance(Eye().Position(), cameraTarget);
    // Above 1 the factor grows more slowly than the zoom: 10 gives about 3.03. Both branches give
    // 1 at 1, so there is no jump.
    return zoom > 1 ? zoom / (std::log(zoom) + 1) : zoom;
}

void CameraMode::DebugDraw() const {
    const Vec3 eye = Eye().Position();
    DebugLines::Line(eye, cameraTarget, Colors::Red);
    DebugLines::Line(eye, eye + Eye().Up(), Colors::Green);
    DebugLines::Line(eye, eye + Eye().Right(), Colors::Yellow);
}

Vec3 CameraMode::GetOffsetPos() const {
    const Vec3 offset = config->IsVector3("TargetOffset") ? config->GetVector3("TargetOffset") : kZero;
    return Math::VectorXZ(Eye().Right()) * offset.x + kUp * offset.y + Math::VectorXZ(Eye().Forward()) * offset.z;
}

Vec3 CameraMode::BeyondDeadZone(Vec3 from, Vec3 goal) const {
    const Vec2 zone = config->GetVector2("DeadZone");
    const float bearing = Heading(Eye().DirectionToLocal(goal - from)) * kDegToRad;
    // Steps back from the goal by the zone's reach in that direction. With a zone of (2, 1) and a
    // goal 5 straight ahead, the result lies 4 ahead; a goal inside the zone gives `from` itself.
    return MoveTowards(goal, from, Length(Vec2(std::sin(bearing), std::cos(bearing)) * zone));
}

void CameraMode::EaseDistance(float allowed) {
    // Each call closes a fraction of the gap, with one rate for drawing in and another for moving
    // out: from 10 towards 4, a rate of 0.5 gives 7.
    targetDistance = Lerp(targetDistance, allowed,
                          targetDistance > allowed ? collision->GetClipSpeed() : collision->GetReturnSpeed());
}

void CameraMode::LookAlong(Vec3 direction) {
    // The direction must have length 1, or the eye ends up at another distance.
    Eye().SetPose(cameraTarget - direction * targetDistance, LookRotation(direction));
}

}  // namespace Game
