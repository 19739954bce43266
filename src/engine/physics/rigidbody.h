#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {

namespace Detail {
class Body;
}

enum class ForceMode {
    Force,           ///< Newtons, for one step.
    Acceleration,    ///< Metres per second squared, for one step, whatever the mass.
    Impulse,         ///< Newton seconds.
    VelocityChange,  ///< Metres per second, whatever the mass.
};

/// The body's own axes that it cannot turn about: `{.X = true, .Z = true}` keeps a character upright.
struct FrozenAxes {
    bool X = false, Y = false, Z = false;

    static constexpr FrozenAxes All() { return {true, true, true}; }
    bool operator==(const FrozenAxes&) const = default;
};

/// Lets the simulation move its object. The colliders on and below the object give it its shape.
///
/// Its pose is the object's: write that to move the body, which keeps its velocities. Deactivation stops it, but a
/// velocity set while it is inactive is the one it starts with. No body tunnels, however fast it is.
/// A value that is not finite is refused with a logged error.
class Rigidbody : public Component {
public:
    explicit Rigidbody(float mass = 1);
    ~Rigidbody() override;

    float Mass() const;
    void SetMass(float kilograms);
    /// The share of its speed that it loses per second.
    float Drag() const;
    void SetDrag(float perSecond);
    float AngularDrag() const;
    void SetAngularDrag(float perSecond);
    void SetMaxAngularVelocity(float radiansPerSecond);

    bool UsesGravity() const;
    void SetUsesGravity(bool value);
    /// A kinematic body has no velocity, follows its object and yields to nothing.
    bool IsKinematic() const;
    void SetKinematic(bool value);
    FrozenAxes FrozenRotation() const;
    void SetFrozenRotation(FrozenAxes axes);
    /// Between steps the object shows a blend of the last two poses. For whatever a camera follows.
    void SetInterpolated(bool value);

    /// Metres from the object along its axes, unscaled. It follows the colliders until it is set.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;
    /// kg m² about the object's axes. It follows the colliders and the mass until it is set.
    Vec3 Inertia() const;
    void SetInertia(Vec3 inertia);
    void ResetInertia();

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians per second about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 PointVelocity(Vec3 worldPoint) const;

    // Pushes are queued until the next simulation, so writing the velocity after one does not undo it.

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
    /// Away from `origin`, fading to nothing at `radius`. `lift` aims it as if from that many metres lower.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    /// A body at rest sleeps until something disturbs it.
    bool IsSleeping() const;
    /// Stops it, too.
    void Sleep();
    void WakeUp();

    /// The simulation's side of this component.
    Detail::Body& Simulated() const { return *body; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;

    std::unique_ptr<Detail::Body> body;
};

}  // namespace Engine
