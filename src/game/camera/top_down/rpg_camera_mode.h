#pragma once

#include "game/camera/debug/debug_shapes.h"
#include "game/camera/top_down/top_down_camera_mode.h"

namespace Game {

/// Follows its target from above, through a dead zone and a spring.
class RPGCameraMode : public TopDownCameraMode {
public:
    bool dbgRing = false;  ///< Shows the dead zone.

    Modes::Type Type() const override { return Modes::Type::RPG; }
    void Reset() override;
    void FixedStepUpdate() override;

private:
    void OnCreate() override;
    void MovePivot(bool) override { cameraTarget = targetPos + GetOffsetPos(); }
    void OnTransitStartMode(const std::string&, const std::string&) { transitDistance = targetDistance; }
    void OnTransitMode(const std::string& newMode, float t);

    Vec3 targetPos;  ///< The smoothed point that it follows.
    PositionFilter targetFilter;
    Vec3 springVelocity;
    float transitDistance = 0;  ///< At the start of a change of set.
    DeadZoneRing debugRing;
};

}  // namespace Game
