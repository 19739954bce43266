#pragma once

#include "game/vehicles/cars/car_specific.h"

namespace Game {

/// A rotation of a rider's bone, in Euler degrees of its parent's space.
struct BoneState {
    Vec3 rotation;

    Quat QRotation() const {
        if (!rotInit) _QRotation = Euler(rotation), rotInit = true;
        return _QRotation;
    }

private:
    mutable Quat _QRotation;
    mutable bool rotInit = false;
};

/// One bone of the rider's arm, with its poses at full left lock, straight ahead and full right lock.
struct BoneHandler {
    BoneState* curState = nullptr;
    Ref<Object> bone;
    BoneState TurnLeftState, MiddleState, TurnRightState;

    /// `steer` runs from -1 (left) to 1 (right).
    void Follow(float steer) const;
};

struct Arm {
    BoneHandler Upperarm, Forearm;
};

/// The rider's trunk, which turns into the bars. The poses are Euler degrees; a turned pose of zero leaves that bone
/// to the animation.
struct Spine {
    Ref<Object> spineTransform;
    Vec3 maxSpinePosition, zeroSpinePosition;
    Ref<Object> chestTransform;
    Vec3 maxChestPosition, zeroChestPosition;
};

/// Keeps a motorcycle rider's arms on its handlebar as it steers.
class MotorcicleHandsPositionController : public Component {
public:
    /// It poses the rider after animation, before the camera frames him.
    MotorcicleHandsPositionController() { RunFirstIn(Hook::AfterAnimation); }

    Game::Spine spine;
    Arm LeftArm, RightArm;
    Ref<Object> SteeringWheel;              ///< The handlebar.
    float MaxSteeringAngle = 40;            ///< Degrees of the handlebar's roll at full right lock.
    float ZeroSteeringAngle = 0;            ///< Degrees of its roll straight ahead.
    Ref<Object> leftIkPoint, rightIkPoint;  ///< The grips.

    /// Binds the arm, spine and chest to those of a rider's skeleton, found below `metarig`.
    void BindRider(const Object& metarig);
    void Unbind();
    /// From -1 at full left lock to 1 at full right.
    float SteeringShare() const;

private:
    void OnAfterAnimation() override;
};

/// The pooled parts of one motorcycle: its handlebar, the rider's arm rig, its engine's sounds.
class MotorcycleSpecific : public CarSpecific {
public:
    static constexpr float IKDriverUpdateTime = 0.1f;  ///< Seconds.

    Ref<Object> DriverModel;
    Ref<Object> Helm;      ///< Turns about its own z axis.
    float HelmAngle = 40;  ///< Degrees of the handlebar at full lock.
    Ref<Object> FrontWheelPoint;
    Ref<MotorcicleHandsPositionController> HandsController;
    float MaxLeanAngle = 35;  ///< Degrees.
};

}  // namespace Game
