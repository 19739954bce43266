/*
 * Gives the general-purpose modes their shared zoom, look and aiming steps, reading speeds and
 * limits from the configuration at each call.
 */
#include "game/camera/generic/generic_camera_mode.h"

#include "engine/physics/physics.h"
#include "game/camera/camera_math.h"

namespace Game {

void GenericCameraMode::Init() {
    CameraMode::Init();
    Eye().LookAt(cameraTarget);
}

Vec3 GenericCameraMode::PointAhead(const Ray& ray) {
    constexpr float kFarAlong = 100;
    const std::optional<RaycastHit> hit = Physics::Raycast(ray.Origin, ray.Direction);
    return hit ? hit->Point : ray.At(kFarAlong);
}

bool GenericCameraMode::ZoomIn(float amount) {
    constexpr float kSmallest = 0.01f;
    const float zoom = config->GetFloat("ZoomSpeed") * amount;
    if (zoom == 0) return false;
    if (IsOrthoCamera()) {
        SorelCamera->OrthographicSize = std::max(SorelCamera->OrthographicSize - zoom * GetZoomFactor(), kSmallest);
        return true;
    }
    const Vec3 wanted = Eye().Position() + Eye().Forward() * zoom * std::max(GetZoomFactor(), kSmallest);
    // A negative product means the pivot is still ahead. Looking straight at it from 10 metres, a
    // step of 4 gives -6 and is taken; from 3 metres it gives 1 and the camera stays put.
    if (Dot(wanted - cameraTarget, Eye().Forward()) <= 0) Eye().SetPosition(wanted);
    return true;
}

Vec2 GenericCameraMode::TurnedView(Vec2 look) const {
    const Vec2 speed{config->GetFloat("RotationSpeedX"), config->GetFloat("RotationSpeedY")};
    return Math::ToSpherical(Eye().Forward()) + look * speed * kRadiansPerLook;
}

// The limits swap ends with their sign: a RotationYMax of 80 sets the lowest elevation, -80
// degrees, and a RotationYMin of -80 the highest, 80.
float GenericCameraMode::LimitedElevation(float elevation) const {
    return Clamp(elevation, -config->GetFloat("RotationYMax") * kDegToRad,
                 -config->GetFloat("RotationYMin") * kDegToRad);
}

}  // namespace Game
