/*
 * Drives a camera that circles cameraTarget at targetDistance. Each frame PostUpdate turns the
 * input slots into pans, zooms and rotations. A reset picks a new pivot and, from the next frame
 * on, shuts out the other input until interpolateTime falls below zero. Pivot, distance and eye
 * have to agree, so a pan shifts pivot and eye together, and a turn that no limit stops ends in
 * FacePivot.
 */
#include "game/camera/generic/orbit_camera_mode.h"

#include "engine/input/input.h"
#include "game/camera/camera_math.h"

namespace Game {

void OrbitCameraMode::OnActivate() {
    cameraTarget = newTarget = Target ? Target->Position() : PointAhead();
    interpolateTime = -1;
    // RotateCamera does nothing while a drag is recorded, so an old one is forgotten before the
    // call below.
    lastPanPosition.reset();
    Eye().LookAt(cameraTarget);
    MeasureDistance();
    RotateCamera(Target ? Vec2{1} : Vec2{});
}

void OrbitCameraMode::PostUpdate() {
    if (disableInput) return;
    if (interpolateTime >= 0) return InterpolateTarget();
    if (!InputManager) return;

    UpdateFOV();
    if (const auto pan = Read<Vec2>(InputType::Pan)) {
        PanCamera(*pan);
    } else {
        if (const auto move = Read<Vec2>(InputType::Move)) PanCameraWithMove(*move);
        // Ends the drag, so that the next one starts from its own first position and RotateCamera
        // works again.
        lastPanPosition.reset();
    }
    if (const auto zoom = Read<float>(InputType::Zoom)) ZoomCamera(*zoom);
    if (const auto look = Read<Vec2>(InputType::Rotate)) RotateCamera(*look);
    if (InputManager->GetInput(InputType::Reset, false)) ResetCamera(Mouse::Position());
}

void OrbitCameraMode::RotateCamera(Vec2 look) {
    if (config->GetBool("DisableRotation") || lastPanPosition) return;
    Eye().RotateAround(cameraTarget, Eye().Right(), -look.y * config->GetFloat("RotationSpeedY"));
    if (StopAtPitchLimit()) return;
    Eye().RotateAround(cameraTarget, kUp, look.x * config->GetFloat("RotationSpeedX"));
    FacePivot();
}

bool OrbitCameraMode::StopAtPitchLimit() {
    const Vec2 view = Math::ToSpherical(Eye().Forward());
    const float limited = LimitedElevation(view.y);
    // A limit at the end of its range lets the view roll over the pole.
    const bool isTooSteep = limited > view.y && config->GetFloat("RotationYMax") < config->GetFloatMax("RotationYMax");
    const bool isTooLow = limited < view.y && config->GetFloat("RotationYMin") > config->GetFloatMin("RotationYMin");
    if (!isTooSteep && !isTooLow) return false;
    LookAlong(Math::ToCartesian({view.x, limited}));
    return true;
}

void OrbitCameraMode::ZoomCamera(float amount) {
    // FacePivot places the eye by targetDistance, so the distance is measured anew after a zoom.
    if (!config->GetBool("DisableZoom") && ZoomIn(amount)) MeasureDistance();
}

void OrbitCameraMode::PanCamera(Vec2 mousePosition) {
    constexpr float kMovePerPixel = -0.1f;
    if (config->GetBool("DisablePan")) return;
    // The first frame of a drag only stores its position. After that, going from x 100 to 110
    // gives a move of -1, so the camera goes against the mouse.
    if (const auto last = std::exchange(lastPanPosition, mousePosition))
        PanCameraWithMove((mousePosition - *last) * kMovePerPixel);
}

void OrbitCameraMode::PanCameraWithMove(Vec2 move) {
    constexpr float kStride = 0.1f;
    if (move == Vec2{} || config->GetBool("DisablePan")) return;
    PanCameraDelta(Eye().DirectionToWorld({move, 0}) * config->GetFloat("PanSpeed") * kStride * GetZoomFactor());
}

void OrbitCameraMode::PanCameraDelta(Vec3 delta) {
    Vec3 position = Eye().Position() + delta;
    if (config->GetBool("DragLimits")) {
        for (int axis = 0; const char* key : {"DragLimitX", "DragLimitY", "DragLimitZ"}) {
            const Vec2 limits = config->GetVector2(key);
            position[axis] = Clamp(position[axis], limits.x, limits.y);
            ++axis;
        }
    }
    // Shifts the pivot by what the limits left of the step, while the eye still has its old
    // position: from x 9, with a step of 3 and a limit of 10, both move by 1.
    cameraTarget += position - Eye().Position();
    Eye().SetPosition(position);
}

void OrbitCameraMode::ResetCamera(Vec2 position) {
    newTarget = PointAhead(SorelCamera->ScreenRay(position));
    interpolateTime = config->GetFloat("TargetInterpolation");
}

void OrbitCameraMode::InterpolateTarget() {
    constexpr float kRate = 10;
    interpolateTime -= Time::Delta();
    // Closes part of the gap that is left, a fifth of it in a frame of 0.02 seconds, so the pivot
    // slows down as it arrives.
    cameraTarget = Lerp(cameraTarget, newTarget, Time::Delta() * kRate);
    FacePivot();
}

}  // namespace Game
