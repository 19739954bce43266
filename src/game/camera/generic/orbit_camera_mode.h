#pragma once

#include "game/camera/generic/generic_camera_mode.h"

namespace Game {

/// Turns around a pivot, zooms to it, pans with it, and re-centres on a clicked point.
class OrbitCameraMode : public GenericCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Orbit; }
    void OnActivate() override;
    void PostUpdate() override;

private:
    void RotateCamera(Vec2 look);
    /// True when the view had to be brought back to a limit.
    bool StopAtPitchLimit();
    void ZoomCamera(float amount);
    void PanCamera(Vec2 mousePosition);
    void PanCameraWithMove(Vec2 move);
    void PanCameraDelta(Vec3 delta);
    void ResetCamera(Vec2 position);
    void InterpolateTarget();
    void FacePivot() { Eye().SetPosition(cameraTarget - Eye().Forward() * targetDistance); }

    std::optional<Vec2> lastPanPosition;  ///< While a drag runs.
    Vec3 newTarget;
    float interpolateTime = -1;  ///< Seconds of re-centring left; negative for none.
};

}  // namespace Game
