/*
 * Keeps a body's simulated motion apart from the object that shows it, and reconciles the two. The
 * simulation works on `pose`, `previous` holds where the step began, and `shown` holds what the
 * object read when it was last looked at. A difference between the object and `shown` therefore
 * counts as a write by the game, which ReadPose folds into the simulation. Accelerate turns queued
 * pushes into velocity, and Advance turns velocity into a new pose. Mass figures are derived only
 * once they are marked stale, so UpdateMass has to run before they are read.
 */
#include "engine/physics/world/body.h"

#include "engine/physics/physics.h"
#include "engine/physics/world/link.h"
#include "engine/physics/world/shape.h"

namespace Engine::Detail {
namespace {

constexpr float kStillSpeed = 0.05f;  ///< Metres per second.
constexpr float kStillSpin = 0.15f;   ///< Radians per second.
constexpr float kTimeToSleep = 0.5f;
constexpr float kTopSpeed = 1000;

// A write to the object beyond these is a teleport; a smaller one is a nudge, and is blended like any other motion.
constexpr float kLongestNudge = 0.3f;
constexpr float kWidestNudge = 15;

/// A ball's inertia, in shares of the box around it; close enough for a capsule.
constexpr float kRoundInertia = 0.6f;
/// Square metres. Joints cannot settle limbs that are much easier to turn than to move.
constexpr float kLeastJointedInertia = 0.02f;

float WeightOf(const Shape& shape) {
    const Vec3 size = shape.Geometry().LocalBounds().Size();
    return shape.IsTrigger() ? 0 : size.x * size.y * size.z;
}

Vec3 MiddleOf(const Shape& shape) {
    return shape.InBody().Position + shape.InBody().Rotation * shape.Geometry().LocalBounds().Center();
}

// Turns a box's sides into the sums that its inertia needs: (1, 2, 3) has a squared length of 14
// and gives (13, 10, 5).
Vec3 SumOfOtherSquares(Vec3 v) { return Vec3(SqrLength(v)) - v * v; }

/// Per kilogram, about the body's axes through `center`.
Vec3 InertiaOf(const Shape& shape, Vec3 center) {
    Vec3 own = SumOfOtherSquares(shape.Geometry().LocalBounds().Size()) / 12.0f;
    if (shape.Geometry().Type() == Solid::Kind::Capsule) own *= kRoundInertia;
    const Mat3 axes = glm::mat3_cast(shape.InBody().Rotation);
    // Squaring the rotation's entries gives the diagonal of the turned inertia; the terms off the
    // diagonal are dropped. The last part adds the shape's distance from the centre of mass.
    return glm::matrixCompMult(axes, axes) * own + SumOfOtherSquares(MiddleOf(shape) - center);
}

}  // namespace

void Body::Wake() {
    // The flag is cleared before the links are followed, so a ring of joints that leads back here
    // ends at this line.
    if (!std::exchange(sleeping, false)) return;
    stillTime = 0;
    for (const Link* link : Links) link->Wake();
}

void Body::Sleep() {
    sleeping = true;
    Velocity = Spin = kZero;
    Queued = {};
    // With both poses equal, WriteBlendedPose has nothing to blend and leaves the object alone.
    previous = pose;
}

bool Body::Doze() {
    const bool isStill = SqrLength(Velocity) < Square(kStillSpeed) && SqrLength(Spin) < Square(kStillSpin);
    // One step above either limit starts the count again, so the stillness must be unbroken.
    stillTime = isStill ? stillTime + Time::kPhysicsStep : 0;
    return stillTime >= kTimeToSleep;
}

void Body::NoteNewMass() {
    massIsStale = true;
    Wake();
}

void Body::UpdateMass() {
    if (!std::exchange(massIsStale, false)) return;
    float total = 0;
    for (const Shape* shape : Shapes) total += WeightOf(*shape);
    center = kZero;
    inertia = kOne;
    // Without any volume, as with triggers alone, the centre stays at the origin and the inertia
    // at one, which avoids a division by zero.
    if (total == 0) return;

    for (const Shape* shape : Shapes) center += MiddleOf(*shape) * (WeightOf(*shape) / total);
    Vec3 perKilogram;
    // Measured about CenterOfMass(), which may be a chosen one, so the loop that finds `center`
    // has to be complete by now.
    for (const Shape* shape : Shapes) perKilogram += InertiaOf(*shape, CenterOfMass()) * (WeightOf(*shape) / total);
    inertia = Mass * glm::max(perKilogram, Links.empty() ? 0 : kLeastJointedInertia);
}

Vec3 Body::InverseInertia() const { return FreeAxes() / Inertia(); }

Vec3 Body::SpinFrom(Vec3 angularImpulse) const {
    // Inertia is kept per body axis, so the impulse is turned into the body's frame, divided there
    // and turned back.
    return pose.Rotation * (InverseInertia() * (Inverse(pose.Rotation) * angularImpulse));
}

void Body::Accelerate() {
    const Pushes pushes = std::exchange(Queued, {});
    Velocity += pushes.Impulse / Mass + pushes.VelocityChange;
    if (UsesGravity) Velocity += Physics::kGravity * Time::kPhysicsStep;
    // Dividing by the drag, rather than subtracting a share, slows the body without ever reversing
    // it, however strong the drag.
    Velocity = ClampLength(Velocity / (1 + Drag * Time::kPhysicsStep), kTopSpeed);

    Spin += SpinFrom(pushes.AngularImpulse) + pushes.SpinChange;
    // SpinFrom leaves frozen axes alone, but SpinChange and the spin from before have not passed
    // through it.
    if (Frozen != FrozenAxes{}) Spin = pose.Rotation * (FreeAxes() * (Inverse(pose.Rotation) * Spin));
    Spin = ClampLength(Spin / (1 + AngularDrag * Time::kPhysicsStep), MaxSpin);
    if (IsFinite(Velocity) && IsFinite(Spin)) return;
    Log::Error("Refused a push too large to be finite for {}", Owner.Describe());
    Velocity = Spin = kZero;
}

void Body::Advance(Vec3 shift, Quat turn) {
    const Vec3 lever = pose.Rotation * CenterOfMass();
    turn = AngleAxis(Length(Spin) * Time::kPhysicsStep * kRadToDeg, Normalized(Spin)) * turn;
    if (turn != kNoRotation) pose.Rotation = Normalized(turn * pose.Rotation);
    // The body turns about its centre of mass, so the origin has to move. With the centre 1 m from
    // the origin, half a turn carries the origin 2 m and leaves the centre where it was.
    pose.Position += Velocity * Time::kPhysicsStep + shift + (lever - pose.Rotation * CenterOfMass());
    showsPose = false;
}

void Body::TakePose() {
    pose = previous = shown = Pose::Of(Owner.Host());
    showsPose = true;
}

void Body::ReadPose() {
    const Pose written = Pose::Of(Owner.Host());
    if (written == shown) return;
    if (Kinematic) return TakePose();

    // The game may have started from a blended pose: keep the lead that the simulation has on it.
    const Vec3 shift = written.Position - shown.Position;
    const bool isTeleport = Length(shift) > kLongestNudge;
    // If the object shows 1.0 while the simulation is at 1.2, a write of 1.1 moves the simulation
    // to 1.3. If the object showed the pose itself, the written value is taken exactly.
    pose.Position = isTeleport || showsPose ? written.Position : pose.Position + shift;
    // Outside a step the start of the blend moves along, so the nudge shows at once. Within a step
    // it stays, and the nudge is blended in.
    previous.Position = isTeleport ? written.Position : previous.Position + (Time::InPhysicsStep() ? kZero : shift);

    if (written.Rotation != shown.Rotation) {
        const Quat turn = written.Rotation * Inverse(shown.Rotation);
        const bool isSnap = Angle(written.Rotation, shown.Rotation) > kWidestNudge;
        pose.Rotation = isSnap || showsPose ? written.Rotation : Normalized(turn * pose.Rotation);
        if (!Time::InPhysicsStep()) previous.Rotation = Normalized(turn * previous.Rotation);
        if (isSnap) previous.Rotation = written.Rotation;
    }
    shown = written;
    Wake();
    stillTime = 0;
}

void Body::WritePose() {
    if (Kinematic) return TakePose();
    if (showsPose && Pose::Of(Owner.Host()) == shown) return;
    Owner.Host().SetPose(pose.Position, pose.Rotation);
    // Read back from the object, so that the next comparison is with exactly what it returns and
    // not with what was passed in.
    shown = Pose::Of(Owner.Host());
    showsPose = true;
}

void Body::WriteBlendedPose(float fraction) {
    if (!Interpolated || Kinematic || previous == pose) return OverlookPose();
    Owner.Host().SetPose(Lerp(previous.Position, pose.Position, fraction),
                         Slerp(previous.Rotation, pose.Rotation, fraction));
    shown = Pose::Of(Owner.Host());
    showsPose = false;
}

void Body::OverlookPose() {
    if (Kinematic) return TakePose();
    const Pose carried = Pose::Of(Owner.Host());
    // `shown` takes the new pose, or ReadPose would mistake the parent's movement for a write.
    // `showsPose` survives only if the object has not moved.
    showsPose &= std::exchange(shown, carried) == carried;
}

}  // namespace Engine::Detail
