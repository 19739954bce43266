#pragma once

#include "game/camera/camera_mode.h"
#include "game/camera/input/input_manager.h"

namespace Game {

/// The moves that the general-purpose modes share. None of them runs unless a scene puts it under the rig.
class GenericCameraMode : public CameraMode {
public:
    void Init() override;

protected:
    /// Hundredths of a radian are what a unit of look input turns at speed 1.
    static constexpr float kRadiansPerLook = 0.01f;

    /// Nothing unless the slot carries a value in this frame.
    template <class T>
    std::optional<T> Read(InputType type) const {
        const Input& slot = InputManager->GetInput(type);
        return slot.Valid ? std::optional(std::get<T>(slot.Value)) : std::nullopt;
    }

    /// What the ray hits, or else a point far along it.
    static Vec3 PointAhead(const Ray& ray);
    Vec3 PointAhead() const { return PointAhead({Eye().Position(), Eye().Forward()}); }
    void MeasureDistance() { targetDistance = Distance(Eye().Position(), cameraTarget); }
    /// Towards the pivot but never past it; an orthographic view narrows instead. False when there is no zoom.
    bool ZoomIn(float amount);
    /// The view's heading and elevation in radians, after that look input.
    Vec2 TurnedView(Vec2 look) const;
    float LimitedElevation(float elevation) const;
};

}  // namespace Game
