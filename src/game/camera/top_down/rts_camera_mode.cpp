/*
 * Moves the pivot of a top-down view over a bounded map. A drag takes precedence over keys and
 * screen edge, and turning suspends all three. After a drag the pivot glides on, and may enter a
 * soft border from which it is drawn back. Everything changes only `cameraTarget`, apart from the
 * eye position that a drag restores for its measurement; the base class then aims the camera.
 */
#include "game/camera/top_down/rts_camera_mode.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "game/camera/camera_math.h"

namespace Game {

void RTSCameraMode::OnActivate() {
    TopDownCameraMode::OnActivate();
    // Stands in for the ground until a drag picks a real point.
    groundPlane = {.Normal = kUp, .Offset = config->GetFloat("GroundOffset")};
}

void RTSCameraMode::MovePivot(bool isTurning) {
    if (!isTurning && config->GetBool("DraggingMove")) {
        if (const auto pan = Read<Vec2>(InputType::Pan)) {
            DragCamera(*pan);
        } else {
            UpdateDragMomentum();
            panning.reset();
        }
    }
    if (!isTurning && !panning) {
        if (config->GetBool("KeyMove")) MoveCamera(InputManager->GetInput(InputType::Move, Vec2{}));
        if (config->GetBool("ScreenBorderMove")) MoveCameraByScreenBorder(Mouse::Position());
    }
    // Comes last, so the target's height replaces whatever the moves left in y.
    if (Target && config->GetBool("FollowTargetY")) cameraTarget.y = Target->Position().y;
}

void RTSCameraMode::DragCamera(Vec2 pointer) {
    if (!panning) {
        // The plane goes through the grabbed point and stays fixed for the drag, so that a point
        // on a hill keeps to the pointer. This first frame only records the grab.
        if (const auto picked = GameInput::FindWaypointPosition(pointer)) groundPlane = Plane::Through(*picked, kUp);
        panning = {GroundUnder(pointer), cameraTarget, Eye().Position()};
        return;
    }
    // Measured from where the drag began, so that the camera's own motion does not feed back.
    Eye().SetPosition(panning->panCameraPos);
    const Vec3 dragged = Horizontal(GroundUnder(pointer) - panning->panMousePosition);
    // The pivot goes against the pointer: ground grabbed at x = 10 and now under the pointer at 13
    // moves a pivot from 20 to 17.
    const Vec3 pivot = ClampWithinMapBounds(panning->panCameraTarget - dragged, true);
    dragVelocity = pivot - std::exchange(cameraTarget, pivot);
    dragSlowdown = 1;
}

void RTSCameraMode::UpdateDragMomentum() {
    constexpr float kStepsPerSecond = 100;
    if (dragVelocity != kZero) {
        dragSlowdown = std::max(dragSlowdown - Time::Delta(), 0.0f);
        dragVelocity *= dragSlowdown;
        const Vec3 glide = dragVelocity * config->GetFloat("DragMomentum") * kStepsPerSecond * Time::Delta();
        cameraTarget = ClampWithinMapBounds(cameraTarget + glide, true);
    }
    ReturnFromSoftBorder();
}

// Pulls back in proportion to the overshoot: with a border of 10 m, 40 m/s at its rim and 20 m/s
// halfway. The check on `softBorder` also prevents a division by zero.
void RTSCameraMode::ReturnFromSoftBorder() {
    constexpr float kSpeedAtRim = 40;
    const float softBorder = config->GetFloat("SoftBorder");
    const Vec3 inside = FromXZ(glm::clamp(XZ(cameraTarget), Map().Min(), Map().Max()), cameraTarget.y);
    if (softBorder > 0) cameraTarget = Lerp(cameraTarget, inside, kSpeedAtRim * Time::Delta() / softBorder);
}

void RTSCameraMode::MoveCamera(Vec2 move) {
    constexpr float kStride = 0.1f;
    if (move == Vec2{}) return;
    // Keys get no soft border: the pivot stops at the map's edge.
    cameraTarget = ClampWithinMapBounds(
        cameraTarget + AlongGround(move) * config->GetFloat("MoveSpeed") * kStride * GetZoomFactor(), false);
}

void RTSCameraMode::MoveCameraByScreenBorder(Vec2 mouse) {
    constexpr float kRate = 50;
    const float border = config->GetFloat("ScreenBorderOffset");
    const Vec2 size = Screen::Size();
    Vec2 direction;
    float strength = 0;
    for (const int axis : {0, 1}) {
        const float toEdge = std::min(mouse[axis], size[axis] - mouse[axis]);
        if (toEdge > border) continue;
        direction[axis] = Sign(mouse[axis] - size[axis] / 2);
        // Grows towards the edge: with a border of 20 pixels, 5 pixels from the edge gives 0.75.
        strength = InverseLerp(border, 0, toEdge);
    }
    if (direction == Vec2{}) return;
    const float step = strength * config->GetFloat("ScreenBorderSpeed") * GetZoomFactor() * Time::Delta();
    cameraTarget = ClampWithinMapBounds(
        cameraTarget + AlongGround(Normalized(direction)) * step * Clamp01(kRate * Time::Delta()), false);
}

Rect RTSCameraMode::Map() const {
    const Vec2 center = config->GetVector2("MapCenter");
    const Vec2 half = config->GetVector2("MapSize") / 2.0f;
    return Rect::Between(center - half, center + half);
}

// A disabled axis keeps the pivot's present coordinate, so this must run before `cameraTarget` is
// overwritten. A map of 100 centred on 0 allows -50 to 50, or -60 to 60 with a soft border of 10.
Vec3 RTSCameraMode::ClampWithinMapBounds(Vec3 point, bool border) const {
    if (config->GetBool("DisableHorizontal")) point.x = cameraTarget.x;
    if (config->GetBool("DisableVertical")) point.z = cameraTarget.z;
    const Rect allowed = Map().Expanded(border ? config->GetFloat("SoftBorder") : 0);
    return FromXZ(glm::clamp(XZ(point), allowed.Min(), allowed.Max()), point.y);
}

Vec3 RTSCameraMode::GroundUnder(Vec2 pointer) const {
    const Ray ray = SorelCamera->ScreenRay(pointer);
    // A ray that misses the plane, as above the horizon, still yields a point at the camera's
    // distance.
    return ray.At(groundPlane.Raycast(ray).value_or(targetDistance));
}

Vec3 RTSCameraMode::AlongGround(Vec2 move) const {
    return Math::VectorXZ(Eye().Right()) * move.x + Math::VectorXZ(Eye().Forward()) * move.y;
}

}  // namespace Game
