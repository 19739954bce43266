/*
 * Runs a camera that looks down on a pivot. Each frame zooms first, since the pitch follows from
 * the zoom, then settles the heading, lets the subclass move the pivot, and aims the camera last.
 * `rot` is read back from the view in every frame, so the angles must be updated in that order.
 * Activation and reset hold the default heading for a short time.
 */
#include "game/camera/top_down/top_down_camera_mode.h"

#include "game/camera/camera_math.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/debug/debug_draw.h"

namespace Game {

void TopDownCameraMode::Init() {
    GenericCameraMode::Init();
    Game::DebugDraw::Enabled = true;
}

void TopDownCameraMode::OnActivate() {
    constexpr float kLongHold = 2;
    // Selected first, because `Recentre` reads its values from the current set.
    config->SetCameraMode(DefaultConfiguration);
    Recentre();
    activateTimeout = kLongHold;
}

void TopDownCameraMode::Reset() {
    constexpr float kBriefHold = 0.1f;
    Recentre();
    // Drops zoom not yet applied, which would otherwise alter the restored distance.
    targetZoom = 0;
    activateTimeout = kBriefHold;
}

void TopDownCameraMode::SetCameraTarget(Ref<Object> target) {
    Target = target;
    // Losing the target leaves the pivot where it is.
    if (Target) cameraTarget = Target->Position();
}

void TopDownCameraMode::Recentre() {
    targetDistance = config->GetFloat("Distance");
    if (Target) cameraTarget = Target->Position();
    // The distance must be set by now, as it decides the pitch. `UpdateYAngle` overwrites the
    // whole of `rot`, so the heading is forced only after it.
    UpdateYAngle();
    UpdateXAngle(true);
    UpdateDir();
}

void TopDownCameraMode::PostUpdate() {
    if (disableInput) return;
    if (InputManager) {
        UpdateFOV();
        UpdateZoom();
        UpdateYAngle();
        UpdateXAngle(false);
        const auto look = Read<Vec2>(InputType::Rotate);
        if (look) RotateCamera(*look);
        MovePivot(look.has_value());
        UpdateDir();
    }
    // Counts without an input manager too, but stands still while input is disabled.
    activateTimeout -= Time::Delta();
}

// Closer views can have another pitch: with angles of 30 and 60 and distances from 5 to 25, a
// distance of 15 gives 45 degrees, stored as a negative elevation because the view points down.
void TopDownCameraMode::UpdateYAngle() {
    constexpr float kRate = 50;
    const float zoomedOut =
        IsOrthoCamera()
            ? InverseLerp(config->GetFloat("OrthoMin"), config->GetFloat("OrthoMax"), SorelCamera->OrthographicSize)
            : InverseLerp(config->GetFloat("DistanceMin"), config->GetFloat("DistanceMax"), targetDistance);
    const float pitch = Lerp(config->GetFloat("AngleZoomMin"), config->GetFloat("AngleY"), zoomedOut);
    rot = Math::ToSpherical(Eye().Forward());
    rot.y = Lerp(rot.y, -pitch * kDegToRad, Time::Delta() * kRate);
}

void TopDownCameraMode::UpdateXAngle(bool force) {
    // Once the hold is over, the heading belongs to the player, unless rotation is disabled.
    if (force || activateTimeout > 0 || !config->GetBool("EnableRotation"))
        rot.x = -config->GetFloat("DefaultAngleX") * kDegToRad;
}

void TopDownCameraMode::RotateCamera(Vec2 look) {
    if (config->GetBool("EnableRotation")) rot.x += config->GetFloat("RotationSpeed") * look.x * kRadiansPerLook;
}

void TopDownCameraMode::UpdateDir() { LookAlong(Math::ToCartesian(rot)); }

void TopDownCameraMode::UpdateZoom() {
    constexpr float kRate = 20;
    // A change of set may have altered the distance since the camera was placed.
    LookAlong(Eye().Forward());
    // No new input keeps the remainder, so the zoom runs out smoothly: at 0.01 s a frame, an input
    // of 1 is applied as 0.2, then 0.16.
    targetZoom = Read<float>(InputType::Zoom).value_or(targetZoom);
    const float step = targetZoom * Clamp01(kRate * Time::Delta());
    Zoom(step);
    targetZoom -= step;
}

void TopDownCameraMode::Zoom(float amount) {
    if (!config->GetBool("EnableZoom") || !ZoomIn(amount)) return;
    float& size = SorelCamera->OrthographicSize;
    // `size` is a reference, so this limits the camera itself, after `ZoomIn` has had its effect.
    if (IsOrthoCamera()) size = Clamp(size, config->GetFloat("OrthoMin"), config->GetFloat("OrthoMax"));
    MeasureDistance();
    targetDistance = Clamp(targetDistance, config->GetFloat("DistanceMin"), config->GetFloat("DistanceMax"));
}

void TopDownCameraMode::UpdateCollision() {
    if (collision) collision->ProcessCollision(cameraTarget, cameraTarget, Eye().Forward(), targetDistance);
}

}  // namespace Game
