/*
 * Turns a joint between two bodies into a short list of wanted relative velocities with impulse
 * bounds. Tying stores the pivot along each body's axes and enters the link in both bodies'
 * `Links`; untying undoes that. `Demands` then rebuilds its rows from the present poses, shrinking
 * the spare angles as it goes, so calling it changes later answers. Waking, asking for demands and
 * closing the gap all need a tied link.
 */
#include "engine/physics/world/link.h"

namespace Engine::Detail {
namespace {

/// The share of an error that one step mends.
constexpr float kStiffness = 0.4f;
constexpr float kWidestGap = 0.02f;  ///< Metres.
constexpr float kHalfTurn = 180;
/// A cone narrower than this many degrees is a hinge.
constexpr float kNarrowestCone = 1;

Link::Row Turning(Vec3 axis, float speed) { return {.Angular1 = axis, .Angular2 = axis, .Speed = speed}; }

/// Lets it turn about `axis` by `room` degrees at most; negative room is turned back gently.
Link::Row Stop(Vec3 axis, float room) {
    // With no positive impulse allowed, the row can only slow the turn about `axis`, to a speed
    // that uses up the room in one step. A room of -5 degrees asks for 2 degrees back.
    Link::Row row = Turning(axis, room * kDegToRad * (room < 0 ? kStiffness : 1) / Time::kPhysicsStep);
    row.MostImpulse = 0;
    return row;
}

/// The room left before a limit that is `excess` degrees behind. Spare room shrinks as the joint comes back.
float RoomLeft(float excess, float& spare) {
    // From a spare of 180, an excess of 30 sets the spare to 30 and leaves no room. At 10 the
    // spare falls to 10, so a return to 15 gives -5.
    spare = Clamp(excess, 0, spare);
    return spare - excess;
}

}  // namespace

void Link::TryToTie() {
    if (IsTied() || !owner.connected || !owner.connected->IsLive()) return;
    const Ref<Rigidbody> own = owner.Get<Rigidbody>();
    if (!own || !own->IsLive() || own == owner.connected) return;

    first = &own->Simulated();
    second = &owner.connected->Simulated();
    const Vec3 pivot = owner.Host().PointToWorld(owner.Anchor);
    firstPivot = Inverse(own->Rotation()) * (pivot - own->Position());
    secondPivot = Inverse(owner.connected->Rotation()) * (pivot - owner.connected->Position());
    spareBelow = spareAbove = spareSwing = kHalfTurn;
    for (Body* body : {first, second}) {
        body->Links.push_back(this);
        body->NoteNewMass();
    }
}

void Link::Untie() {
    if (!IsTied()) return;
    // Both pointers are cleared before the loop body runs, so the link already counts as untied
    // when the bodies are told.
    for (Body* body : {std::exchange(first, nullptr), std::exchange(second, nullptr)}) {
        std::erase(body->Links, this);
        body->NoteNewMass();
    }
}

void Link::Wake() const {
    first->Wake();
    second->Wake();
}

float Link::TwistOf(const Joint& joint, Quat relative) {
    const Quat turn = Inverse(joint.restRotation) * relative;
    const float halfAngle = std::atan2(Dot(Vec3(turn.x, turn.y, turn.z), Normalized(joint.Axis)), turn.w);
    // A rotation has two quaternions of opposite sign. A 30 degree twist may come out as -330,
    // which this folds back to 30.
    return DeltaAngle(0, 2 * halfAngle * kRadToDeg);
}

Link::Rows Link::Demands() {
    const Joint::Freedom freedom = owner.Allowed();
    const Vec3 axis = first->Placement().Rotation * Normalized(owner.Axis);
    const Vec3 restAxis = second->Placement().Rotation * (owner.restRotation * Normalized(owner.Axis));
    Rows rows;
    if (freedom.Friction > 0) {
        const float grip = freedom.Friction * first->Mass * Time::kPhysicsStep;
        for (const Vec3& about : {kRight, kUp, kForward}) rows.push_back({kZero, about, about, 0, -grip, grip});
    }
    if (freedom.Twist) LimitTwist(rows, *freedom.Twist, axis, restAxis);
    LimitSwing(rows, freedom.Swing, axis, restAxis);
    HoldPivot(rows);
    return rows;
}

void Link::CloseGap() const {
    const Vec3 gap = SecondPivot() - FirstPivot();
    // Only the excess over the widest gap is moved: 5 cm apart becomes 2 cm, and the rows mend the
    // rest.
    if (first->IsMoving()) first->Shift(gap - ClampLength(gap, kWidestGap));
}

void Link::HoldPivot(Rows& rows) const {
    const Vec3 firstPoint = FirstPivot(), secondPoint = SecondPivot();
    for (const Vec3& along : {kRight, kUp, kForward}) {
        // The cross products turn each body's spin into the speed of its pivot point along this
        // axis.
        rows.push_back({along, Cross(firstPoint - first->WorldCenter(), along),
                        Cross(secondPoint - second->WorldCenter(), along),
                        Dot(secondPoint - firstPoint, along) * kStiffness / Time::kPhysicsStep});
    }
}

void Link::LimitTwist(Rows& rows, AngleRange range, Vec3 axis, Vec3 restAxis) {
    const float middle = (range.Min + range.Max) / 2;
    // Takes the turn nearest the middle of the range: for 100 to 200, a twist of -170 reads as 190
    // and is within limits.
    const float twist =
        middle +
        DeltaAngle(middle, TwistOf(owner, Inverse(second->Placement().Rotation) * first->Placement().Rotation));
    const Vec3 about = Normalized(axis + restAxis);
    if (about == kZero) return;
    rows.push_back(Stop(about, RoomLeft(twist - range.Max, spareAbove)));
    rows.push_back(Stop(-about, RoomLeft(range.Min - twist, spareBelow)));
}

void Link::LimitSwing(Rows& rows, float limit, Vec3 axis, Vec3 restAxis) {
    const Vec3 tilt = Cross(restAxis, axis);
    const float swing = std::atan2(Length(tilt), Dot(restAxis, axis)) * kRadToDeg;
    const float room = RoomLeft(swing - limit, spareSwing);
    // A joint that began outside a narrow cone is treated as a cone until its spare has shrunk,
    // and only then held as a hinge.
    if (limit + spareSwing >= kNarrowestCone) {
        if (Normalized(tilt) != kZero) rows.push_back(Stop(Normalized(tilt), room));
        return;
    }
    const Vec3 across = AnyPerpendicular(restAxis);
    for (const Vec3& about : {across, Cross(restAxis, across)}) {
        rows.push_back(Turning(about, -Dot(tilt, about) * kStiffness / Time::kPhysicsStep));
    }
}

}  // namespace Engine::Detail
