#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace Engine {

namespace Detail {
class Chassis;
}

/// How hard a tyre can push in one direction, in multiples of the load on it.
struct TyreGrip {
    float Holding = 1.5f;  ///< Until it breaks loose.
    float Sliding = 1.2f;  ///< Once it has.
};

/// A sprung wheel of the nearest body above it. Its object marks the wheel's centre at full compression, and the
/// wheel hangs along the body's down axis. The springs adapt to the body's mass and its number of wheels.
class WheelCollider : public Component {
public:
    explicit WheelCollider(float radius = 0.35f) : Radius(radius) {}

    float Radius;                      ///< Metres.
    float Mass = 20;                   ///< Kilograms; only resists spinning.
    float SuspensionDistance = 0.25f;  ///< Metres of travel.
    float RestExtension = 0.5f;        ///< The share of the travel that is extended on level ground.
    float SpringFrequency = 1.7f;      ///< Bounces per second.
    float SpringDamping = 0.6f;        ///< 1 is the least that does not overshoot.
    TyreGrip ForwardGrip;
    TyreGrip SidewaysGrip;
    float CorneringStiffness = 14;  ///< Sideways force per load and radian of slip; lower drifts more.
    float Leverage = 0.25f;  ///< How much grip tips the body: 1 acts at the ground, 0 level with the centre of mass.

    // These persist until they are written again.

    float MotorTorque = 0;  ///< Newton metres; positive drives forward.
    float BrakeTorque = 0;  ///< Newton metres. Any at all holds a vehicle that stands with its motors off.
    float SteerAngle = 0;   ///< Degrees; positive turns right.

    /// Turns per minute; positive when rolling forward.
    float Rpm() const { return spin * 60 / kTau; }
    bool IsGrounded() const { return ground.has_value(); }
    const std::optional<RaycastHit>& GroundHit() const { return ground; }
    /// Metres per second that the tread slides over the ground: x sideways, y forward.
    Vec2 Slip() const { return slip; }

    /// Where the wheel's model belongs: sprung, steered and spun.
    Vec3 WheelPosition() const;
    Quat WheelRotation() const;

private:
    friend class Detail::Chassis;

    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;
    Quat BodyRotation() const;

    Ref<Rigidbody> body;
    std::optional<RaycastHit> ground;
    std::optional<float> extension;  ///< Metres; unknown before the first step.
    bool wasBraked = false;
    float spin = 0;       ///< Radians per second.
    float spinAngle = 0;  ///< Radians.
    Vec2 slip;
};

}  // namespace Engine
