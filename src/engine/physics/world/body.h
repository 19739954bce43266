#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"

namespace Engine::Detail {

class Link;
class Shape;

struct Pose {
    static Pose Of(const Object& object) { return {object.Position(), object.Rotation()}; }
    Vec3 ToWorld(Vec3 offset) const { return Position + Rotation * offset; }
    bool operator==(const Pose&) const = default;

    Vec3 Position;
    Quat Rotation;
};

/// The state of a rigid body, and its tie to the object that shows it.
class Body {
public:
    /// Pushes that wait for the next step. The first two still have to be divided by mass and inertia.
    struct Pushes {
        Vec3 Impulse, AngularImpulse, VelocityChange, SpinChange;
    };

    explicit Body(Rigidbody& owner) : Owner(owner) {}

    bool IsMoving() const { return !Kinematic && !sleeping; }
    bool IsSleeping() const { return sleeping; }
    /// With everything that joints tie to it.
    void Wake();
    void Sleep();
    /// Counts the time that it has been still, and says whether that was long enough to sleep.
    bool Doze();

    /// The shapes or the settings that mass is derived from have changed.
    void NoteNewMass();
    void UpdateMass();
    Vec3 CenterOfMass() const { return ChosenCenter.value_or(center); }
    Vec3 Inertia() const { return ChosenInertia.value_or(inertia); }
    /// Zero about frozen axes.
    Vec3 InverseInertia() const;

    const Pose& Placement() const { return pose; }
    Vec3 WorldCenter() const { return pose.ToWorld(CenterOfMass()); }
    Vec3 VelocityAt(Vec3 point) const { return Velocity + Cross(Spin, point - WorldCenter()); }
    Vec3 SpinFrom(Vec3 angularImpulse) const;

    /// Applies gravity, the queued pushes, drag and the limits on spin.
    void Accelerate();
    /// Moves on by one step at its velocities, plus a correction that leaves them as they are.
    void Advance(Vec3 shift, Quat turn);
    void Shift(Vec3 offset) { pose.Position += offset; }

    /// Starts afresh from wherever the object is.
    void TakePose();
    /// Takes over what the game has written to the object since the body last saw it.
    void ReadPose();
    /// Puts the object where the simulation has the body. Parents must go first.
    void WritePose();
    void WriteBlendedPose(float fraction);
    /// The object was only carried along by a parent's blending.
    void OverlookPose();
    void BeginStep() { previous = pose; }

    Rigidbody& Owner;
    float Mass = 1;
    float Drag = 0;
    float AngularDrag = 0.05f;
    float MaxSpin = 7;
    bool UsesGravity = true;
    bool Kinematic = false;
    bool Interpolated = false;
    FrozenAxes Frozen;
    std::optional<Vec3> ChosenCenter;
    std::optional<Vec3> ChosenInertia;

    Vec3 Velocity;
    Vec3 Spin;
    Pushes Queued;

    std::vector<Shape*> Shapes;
    std::vector<Link*> Links;
    const Body* Assembly = this;  ///< The same for all bodies that joints tie together.
    int Depth = 0;                ///< How many objects lie above its own.
    int Slot = 0;                 ///< Its place among the moving bodies of this step.
    std::int64_t SearchedStep = -1;

private:
    Vec3 FreeAxes() const { return Vec3(!Frozen.X, !Frozen.Y, !Frozen.Z); }

    Pose pose;
    Pose previous;  ///< Before the last step.
    Pose shown;     ///< The object's, when the body last looked.
    bool showsPose = true;

    Vec3 center;
    Vec3 inertia = kOne;
    bool massIsStale = true;
    bool sleeping = false;
    float stillTime = 0;
};

}  // namespace Engine::Detail
