#pragma once

#include "game/camera/generic/generic_camera_mode.h"

namespace Game {

/// Looks down on a pivot from a distance. The player turns and zooms; the pitch follows from the zoom.
class TopDownCameraMode : public GenericCameraMode {
public:
    void Init() override;
    void OnActivate() override;
    void SetCameraTarget(Ref<Object> target) override;
    void Reset() override;
    void FixedStepUpdate() override { UpdateCollision(); }
    void PostUpdate() override;

protected:
    /// In every frame with input, after the zoom and the angles are known.
    virtual void MovePivot(bool isTurning) = 0;
    /// Only for the fading of what is in the way: the distance stays the player's choice.
    void UpdateCollision();

private:
    /// Back to the target, at the set's distance and heading.
    void Recentre();
    void UpdateYAngle();
    void UpdateXAngle(bool force);
    void RotateCamera(Vec2 look);
    void UpdateDir();
    void UpdateZoom();
    void Zoom(float amount);

    Vec2 rot;                   ///< Heading and elevation in radians.
    float targetZoom = 0;       ///< Still to be applied.
    float activateTimeout = 0;  ///< Seconds for which the heading is still held.
};

}  // namespace Game
