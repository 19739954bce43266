#pragma once

#include "game/camera/top_down/top_down_camera_mode.h"

namespace Game {

/// Moves its pivot over a bounded map: by dragging the ground, by keys, and by the mouse at the screen's edge.
class RTSCameraMode : public TopDownCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::RTS; }
    void OnActivate() override;

    bool IsInMapBounds(Vec3 point) const { return Map().Contains(XZ(point)); }

private:
    /// How things stood when the ground was grabbed.
    struct Grab {
        Vec3 panMousePosition;  ///< On the ground.
        Vec3 panCameraTarget;
        Vec3 panCameraPos;
    };

    void MovePivot(bool isTurning) override;
    void DragCamera(Vec2 pointer);
    void UpdateDragMomentum();
    void ReturnFromSoftBorder();
    void MoveCamera(Vec2 move);
    void MoveCameraByScreenBorder(Vec2 mouse);

    /// In x and z.
    Rect Map() const;
    /// Where the pivot may go instead of `point`; `border` allows the soft border too.
    Vec3 ClampWithinMapBounds(Vec3 point, bool border) const;
    Vec3 GroundUnder(Vec2 pointer) const;
    /// x to the view's right, y ahead of it.
    Vec3 AlongGround(Vec2 move) const;

    Plane groundPlane;
    std::optional<Grab> panning;
    Vec3 dragVelocity;       ///< The pivot's last step in a drag.
    float dragSlowdown = 0;  ///< Falls from 1 after the drag.
};

}  // namespace Game
