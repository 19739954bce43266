/*
 * Stands between game code and the simulated body: setters refuse values that are not finite,
 * clamp some of the rest and wake the body where the change may move it. Pushes are not applied at
 * once but summed in two pairs of queues, one that depends on mass or inertia and one that does
 * not. Reading the centre of mass or the inertia first brings the mass data up to date.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/world/world.h"

namespace Engine {
namespace {

constexpr float kLightestMass = 1e-4f;
constexpr float kLeastInertia = 1e-6f;

bool Accepts(const Rigidbody& body, const char* what, Vec3 value) {
    if (!IsFinite(value)) Log::Error("Refused {} that is not finite for {}", what, body.Describe());
    return IsFinite(value);
}

bool Accepts(const Rigidbody& body, const char* what, float value) { return Accepts(body, what, Vec3(value)); }

bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

// Turns a lasting push into its effect over one step and leaves an instant one alone. With a step
// of 0.02 s, a force of 50 N would become an impulse of 1 N s.
Vec3 PerStep(Vec3 push, ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? push * Time::kPhysicsStep : push;
}

// Pending shape changes are taken in before the mass is updated, or the result would rest on old
// colliders. A body that is not live skips that part.
Detail::Body& WithCurrentMass(Detail::Body& body) {
    if (body.Owner.IsLive()) Use<Detail::World>().Shapes.CatchUp();
    body.UpdateMass();
    return body;
}

}  // namespace

// The body has to exist before `SetMass`, which writes to it.
Rigidbody::Rigidbody(float mass) : body(std::make_unique<Detail::Body>(*this)) { SetMass(mass); }

Rigidbody::~Rigidbody() = default;

float Rigidbody::Mass() const { return body->Mass; }

void Rigidbody::SetMass(float kilograms) {
    if (!Accepts(*this, "a mass", kilograms)) return;
    // Zero and negative masses end up at the floor, so the mass stays positive.
    body->Mass = std::max(kilograms, kLightestMass);
    body->NoteNewMass();
}

float Rigidbody::Drag() const { return body->Drag; }

void Rigidbody::SetDrag(float perSecond) {
    if (Accepts(*this, "a drag", perSecond)) body->Drag = std::max(perSecond, 0.0f);
}

float Rigidbody::AngularDrag() const { return body->AngularDrag; }

void Rigidbody::SetAngularDrag(float perSecond) {
    if (Accepts(*this, "a drag", perSecond)) body->AngularDrag = std::max(perSecond, 0.0f);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) { body->MaxSpin = std::max(0.0f, radiansPerSecond); }

bool Rigidbody::UsesGravity() const { return body->UsesGravity; }

void Rigidbody::SetUsesGravity(bool value) {
    // Only a real change wakes the body, so writing the same value every frame lets it sleep.
    if (std::exchange(body->UsesGravity, value) != value) body->Wake();
}

bool Rigidbody::IsKinematic() const { return body->Kinematic; }

void Rigidbody::SetKinematic(bool value) {
    if (std::exchange(body->Kinematic, value) == value) return;
    // Sleeping stops the body, so no old velocity lasts into the new state; waking then lets it
    // take part again.
    body->Sleep();
    body->Wake();
    if (!IsLive()) return;
    body->TakePose();
    // A mesh collides as its hull on a body that the simulation moves, so the switch can change
    // the geometry of each shape.
    for (Detail::Shape* shape : body->Shapes) Use<Detail::World>().Shapes.Note(*shape, Detail::Shape::Reshaped);
}

FrozenAxes Rigidbody::FrozenRotation() const { return body->Frozen; }

void Rigidbody::SetFrozenRotation(FrozenAxes axes) {
    if (std::exchange(body->Frozen, axes) != axes) body->Wake();
}

void Rigidbody::SetInterpolated(bool value) { body->Interpolated = value; }

Vec3 Rigidbody::CenterOfMass() const { return WithCurrentMass(*body).CenterOfMass(); }

void Rigidbody::SetCenterOfMass(Vec3 local) {
    if (!Accepts(*this, "a centre of mass", local)) return;
    body->ChosenCenter = local;
    body->NoteNewMass();
}

// Only rotation and position are applied, since the centre is stored unscaled.
Vec3 Rigidbody::WorldCenterOfMass() const { return Position() + Rotation() * CenterOfMass(); }

Vec3 Rigidbody::Inertia() const { return WithCurrentMass(*body).Inertia(); }

void Rigidbody::SetInertia(Vec3 inertia) {
    // Each axis has its own floor: (2, 0, 2) is stored as (2, 1e-6, 2).
    if (Accepts(*this, "an inertia", inertia)) body->ChosenInertia = glm::max(inertia, kLeastInertia);
}

void Rigidbody::ResetInertia() { body->ChosenInertia.reset(); }

Vec3 Rigidbody::Velocity() const { return body->Velocity; }

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!Accepts(*this, "a velocity", velocity) || body->Kinematic) return;
    body->Velocity = velocity;
    // Setting zero does not wake a sleeping body.
    if (velocity != kZero) body->Wake();
}

Vec3 Rigidbody::AngularVelocity() const { return body->Spin; }

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (!Accepts(*this, "an angular velocity", velocity) || body->Kinematic) return;
    body->Spin = velocity;
    if (velocity != kZero) body->Wake();
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    // Spin adds speed in proportion to the distance from the centre of mass: spin (0, 1, 0) at a
    // point 2 m along x adds (0, 0, -2).
    return body->Velocity + Cross(body->Spin, worldPoint - WorldCenterOfMass());
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // A zero force returns early and so does not disturb a sleeping body.
    if (!Accepts(*this, "a force", force) || body->Kinematic || force == kZero) return;
    (IgnoresMass(mode) ? body->Queued.VelocityChange : body->Queued.Impulse) += PerStep(force, mode);
    body->Wake();
}

void Rigidbody::AddRelativeForce(Vec3 localForce, ForceMode mode) { AddForce(Rotation() * localForce, mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    // One check covers both vectors, as the sum cannot be finite if either is not.
    if (!Accepts(*this, "a force", force + worldPoint)) return;
    AddForce(force, mode);
    // The torque is queued as an impulse, so a push that ignores mass is multiplied by it: 3 m/s
    // on 2 kg is 6 N s. `PerStep` has been applied here already, hence the `Impulse` mode below.
    const Vec3 impulse = PerStep(force, mode) * (IgnoresMass(mode) ? body->Mass : 1);
    AddTorque(Cross(worldPoint - WorldCenterOfMass(), impulse), ForceMode::Impulse);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!Accepts(*this, "a torque", torque) || body->Kinematic || torque == kZero) return;
    (IgnoresMass(mode) ? body->Queued.SpinChange : body->Queued.AngularImpulse) += PerStep(torque, mode);
    body->Wake();
}

void Rigidbody::AddRelativeTorque(Vec3 localTorque, ForceMode mode) { AddTorque(Rotation() * localTorque, mode); }

void Rigidbody::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    if (!Accepts(*this, "an explosion", origin + lift)) return;
    const Vec3 offset = WorldCenterOfMass() - origin;
    // Lift changes only the aim; the strength goes by the true distance from the origin.
    const Vec3 direction = Normalized(offset + kUp * lift);
    // With a force of 100 and a radius of 10, a centre 4 m away gets 100 * (1 - 0.4) = 60.
    const float strength = force * (1 - InverseLerp(0, radius, Length(offset)));
    // A body centred on the spot it is aimed from has no direction, so it is pushed straight up.
    AddForce((direction == kZero ? kUp : direction) * strength, mode);
}

bool Rigidbody::IsSleeping() const { return body->IsSleeping(); }

void Rigidbody::Sleep() { body->Sleep(); }

void Rigidbody::WakeUp() { body->Wake(); }

void Rigidbody::OnEnable() { Use<Detail::World>().Add(*body); }

void Rigidbody::OnDisable() { Use<Detail::World>().Remove(*body); }

void Rigidbody::OnReparented() { Use<Detail::World>().NoteNewParent(*body); }

}  // namespace Engine
