/*
 * Three camera modes: one circles its target at a set elevation, one eases towards a viewpoint
 * object placed beside its target, and one only aims the camera when it starts.
 */
#include "game/camera/modes/still_camera_modes.h"

#include "game/camera/camera_math.h"
#include "game/camera/collision/camera_collision.h"

namespace Game {

void DeadCameraMode::Init() {
    CameraMode::Init();
    Eye().LookAt(cameraTarget);
}

void DeadCameraMode::PostUpdate() {
    UpdateFOV();
    // The heading is read back from the camera and advanced, so the turn carries on from the
    // present view: at a speed of 0.5, a 0.02 s frame adds 0.01 radians.
    const Vec2 rot(Math::ToSpherical(Eye().Forward()).x + config->GetFloat("RotationSpeed") * Time::Delta(),
                   -config->GetFloat("Angle") * kDegToRad);
    if (config->GetBool("Collision")) {
        EaseDistance(
            collision->ProcessCollision(cameraTarget, GetTargetHeadPos(), Eye().Forward(), config->GetFloat("Distance"))
                .Distance);
    }
    cameraTarget = (Target ? Target->Position() : kZero) + GetOffsetPos();
    LookAlong(Math::ToCartesian(rot));
}

void ShopCameraMode::Init() {
    CameraMode::Init();
    PositionFinderInit();
}

void ShopCameraMode::SetCameraTarget(Ref<Object> target) {
    Target = target;
    PositionFinderInit();
}

void ShopCameraMode::PositionFinderInit() {
    if (!Target) return;
    if (!positionFinder) positionFinder = Object::Create("Position Finder");
    positionFinder->SetParent(Target->Parent());
    // Only x differs from the target's local position, which needs the shared parent set first;
    // `LookAt` then replaces the copied rotation.
    positionFinder->SetLocalPose({kViewpointSide, Target->LocalPosition().y, Target->LocalPosition().z},
                                 Target->LocalRotation());
    positionFinder->LookAt(Target->Position());
}

void ShopCameraMode::GameUpdate() {
    if (!positionFinder) return;
    // `CameraSpeed` is a share of the remaining way per call: at 0.1, 10 metres become 9, then
    // 8.1.
    Eye().SetPose(Lerp(Eye().Position(), positionFinder->Position(), CameraSpeed),
                  Slerp(Eye().Rotation(), positionFinder->Rotation(), CameraSpeed));
}

void EmptyCameraMode::Init() {
    CameraMode::Init();
    Eye().LookAt(cameraTarget);
}

}  // namespace Game
