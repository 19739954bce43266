#pragma once

#include <boost/describe/enum.hpp>

#include "game/game.h"

namespace Game {

enum class VehicleList {
    None,
    F80Guard,
    Pregunta,
    Alpine,
    SteelSnake,
    ZBird,
    Arancione,
    SkyRay,
    Cervo,
    Bike,
    MamasCar,
    Jeep,
    Van,
    Universal,
    Ambulance,
    Police,
    Helicopter,
    MotoCrosser,
    ShadowFighter,
    RateSpacer,
    Avalanche,
    Longcarr,
    Hammster,
    Taxi,
    Bigfoot,
    Spider,
    Steam,
    Skull,
    NimbusOver9K,
    HoneyBadger,
};
BOOST_DESCRIBE_ENUM(VehicleList, None, F80Guard, Pregunta, Alpine, SteelSnake, ZBird, Arancione, SkyRay, Cervo, Bike,
                    MamasCar, Jeep, Van, Universal, Ambulance, Police, Helicopter, MotoCrosser, ShadowFighter,
                    RateSpacer, Avalanche, Longcarr, Hammster, Taxi, Bigfoot, Spider, Steam, Skull, NimbusOver9K,
                    HoneyBadger)

/// The pooled parts and figures of one model. A vehicle wears them while it is driven or a door is open.
class VehicleSpecific : public Component {
public:
    VehicleList Name = VehicleList::None;

    Ref<Object> Skeleton, SkeletonDead;  ///< A driver's poses.
    Vec3 DriverStatusPosition, DriverStatusRotation;
    Ref<Object> PlayerOnlySkeleton, PlayerOnlyDeadSkeleton;
    Vec3 PlayerDriverStatusPosition, PlayerDriverStatusRotation;
    bool ShowDriverStatusesPoint = false;  ///< Marks both points while debug drawing is on.

    float MaxLength = 3, MaxHeight = 2, MaxWidth = 2.5f;  ///< Metres.
    bool HasRadio = true;
    float forceGetOutAnimationLength = 3;  ///< Seconds to pull a driver out.
    Vec3 ArrowPosOffset;                   ///< Where the quest arrow hangs.

    // How it handles for drivers other than the player.
    int PullForce = 300000;
    int EngineTorque = 10000;
    int RotateForce = 10000;
    float BrakeTorque = 50;
    int SteerMaxAngle = 60;

    Ref<Object> PlayerSkeleton() const { return PlayerOnlySkeleton ? PlayerOnlySkeleton : Skeleton; }
    Ref<Object> PlayerDeadSkeleton() const { return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton : SkeletonDead; }

private:
    void OnDebugDraw() override;
};

}  // namespace Game
