#pragma once

#include "game/camera/modes/chase_camera_mode.h"

namespace Game {

/// A chase camera that turns along the direction of travel, and falls back as the speed rises.
class TravelCameraMode : public ChaseCameraMode {
public:
    void Init() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

protected:
    /// Where the pivot heads in this step.
    virtual Vec3 PivotGoal() const = 0;
    /// Radians.
    virtual float GoalElevation() const = 0;

    PositionFilter velocityFilter{kFilterSamples, 1};

private:
    void UpdateTargetVelocity();
    void UpdateAutoReset();
    float GoalHeading();

    Vec3 targetVelocity;
    Vec3 lastPosition;
    bool autoCameraVelocityTurn = false;
    float autoRotSpeed = 0;  ///< Degrees a second.
};

class VehicleCameraMode : public TravelCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::ThirdPersonVehicle; }

private:
    bool PlayerOwnsView() const override { return false; }
    Vec3 PivotGoal() const override { return Target->Position(); }
    float GoalElevation() const override { return RestingElevation(); }
};

/// For gliding and flying on the rope.
class FlyCameraMode : public TravelCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Fly; }
    /// Every flight starts from freshly built sets.
    void Init() override;

private:
    Vec3 PivotGoal() const override;
    float GoalElevation() const override;
};

}  // namespace Game
