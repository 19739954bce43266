/*
 * Turns a pose written as wanted wrists, ankles and trunk angles into local bone rotations.
 * Setters and arm and foot helpers produce targets; Solve then bends the spine and each limb to
 * meet them. Limbs are solved for the right side alone, so left ones pass through Mirrored and are
 * reflected back. Towards mixes targets rather than solved bones, yet may solve an arm to bring
 * two differently written hands into common terms. Tip and shift enter only when Solve places the
 * hips, so pinned points belong to the untipped pose.
 */
#include "content/art/people/motion/body_pose.h"

namespace Content {

namespace {

constexpr Vec3 kHeelFromAnkle{0, -0.08f, -0.05f};
constexpr float kFistWidth = 0.1f;

/// Elbows are steered from the middle of the arm's range, so that the one direction in which the rule breaks down
/// lies behind the other shoulder.
constexpr Vec3 kMiddleOfReach{0.35f, -0.3f, 0.9f};
constexpr float kShrug = 22;            ///< Degrees by which the collarbone rises under a raised arm.
constexpr float kShoulderReach = 14;    ///< Degrees by which it follows the hand forward and back.
constexpr float kForeArmTwist = 45;     ///< Degrees, at most.
constexpr float kToesOffGround = 0.1f;  ///< Metres of lift over which bent toes straighten.

Vec3 Offset(HumanBone from, HumanBone to) { return RestJoint(to) - RestJoint(from); }
float UpperArmLength() { return Length(Offset(HumanBone::RightArm, HumanBone::RightForeArm)); }
float ForeArmLength() { return Length(Offset(HumanBone::RightForeArm, HumanBone::RightHand)); }
Vec3 BallFromAnkle() { return Offset(HumanBone::RightFoot, HumanBone::RightToeBase); }

/// Degrees about a bone's own length.
float TwistOf(Quat rotation) { return 2 * std::atan2(rotation.y, rotation.w) * kRadToDeg; }

Vec3 MirrorPoint(Vec3 point) { return {-point.x, point.y, point.z}; }
// Reflection across x = 0 keeps pitch and flips yaw and roll: (10, 20, 30) becomes (10, -20, -30).
// All three mirror functions must describe the same reflection, or left limbs miss their targets.
Vec3 MirrorAngles(Vec3 angles) { return {angles.x, -angles.y, -angles.z}; }
Quat MirrorRotation(Quat q) { return {q.w, q.x, -q.y, -q.z}; }

/// The rotations of a limb's two bones, which hang along -y at rest and share their x axis as a hinge.
/// `frontSign` is 1 when the joint points to the bones' front (a knee) and -1 when to their back (an elbow).
std::pair<Quat, Quat> BendLimb(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bend, float frontSign) {
    const LimbReach reach(root, goal, upperLength, lowerLength, bend);
    // For a leg hanging straight down with its bend ahead, up cross forward gives +x, the hinge at
    // rest. An elbow bends backward, and its sign of -1 brings the hinge to +x again. A bend
    // parallel to the limb would leave no hinge.
    const Vec3 hinge = Normalized(Cross(Normalized(root - reach.End), bend * frontSign));
    const auto along = [&](Vec3 from, Vec3 to) {
        const Vec3 up = Normalized(from - to);
        return LookRotation(Cross(hinge, up), up);
    };
    return {along(root, reach.Joint), along(reach.Joint, reach.End)};
}

// An overshooting t may carry place and angles past the target, but Loose is a blend weight and
// takes the plain Lerp.
FootPose Between(const FootPose& a, const FootPose& b, float t) {
    return {LerpUnclamped(a.Ankle, b.Ankle, t), LerpUnclamped(a.Pitch, b.Pitch, t), LerpUnclamped(a.Yaw, b.Yaw, t),
            Lerp(a.Loose, b.Loose, t)};
}

template <class T, class Change>
T Changed(T value, Change change) {
    change(value);
    return value;
}

}  // namespace

ArmPose ArmPose::Flared(float degrees) const {
    return Changed(*this, [&](ArmPose& arm) { arm.Flare = degrees; });
}

ArmPose ArmPose::Cocked(Vec3 degrees) const {
    // IsAimed falls back to false here, so the hand counts from the forearm again, while a pinned
    // wrist stays pinned.
    return {Wrist, IsPinned, Flare, Yaw(degrees.y) * Euler(degrees.x, 0, degrees.z)};
}

ArmPose Reaching(Vec3 fromShoulder) { return {.Wrist = fromShoulder}; }

ArmPose Swung(float shoulder, float elbow, float outward) {
    const Vec3 upper = Euler(-shoulder, 0, 0) * kDown * UpperArmLength();
    const Vec3 wrist = upper + Euler(-shoulder - elbow, 0, 0) * kDown * ForeArmLength();
    // Moving the wrist outward would lengthen the reach and open the elbow, so the old length is
    // restored.
    return Reaching(Normalized(wrist + kRight * outward) * Length(wrist));
}

ArmPose Touching(Vec3 point) { return {.Wrist = point, .IsPinned = true}; }

ArmPose Holding(Vec3 point, Vec3 angles) {
    const Quat hand = Euler(angles) * Inverse(GripInHand());
    // The wrist is set back from the handle so that the centre of the turned fist, not the wrist,
    // lands on the point.
    return {.Wrist = point - hand * kFistCentre, .IsPinned = true, .Hand = hand, .IsAimed = true};
}

FootPose FootPose::Raised(float height) const { return {Ankle + kUp * height, Pitch, Yaw, Loose}; }

FootPose Planted(float x, float z, float yaw, float pitch) {
    const Vec3 pivot = pitch > 0 ? BallFromAnkle() : kHeelFromAnkle;
    const Vec3 flatAnkle{x, RestJoint(HumanBone::RightFoot).y, z};
    // Keeps the pivot where it lies with the foot flat and moves the ankle round it. At zero pitch
    // the two pivot terms cancel and the ankle stays at its rest height.
    return {flatAnkle + Yaw(yaw) * pivot - Euler(pitch, yaw, 0) * pivot, pitch, yaw};
}

FootPose Lifted(Vec3 ankle, float yaw, float point) { return {ankle, point, yaw, 1}; }

BodyPose BodyPose::Hips(Vec3 position, Vec3 angles) const {
    return Changed(*this, [&](BodyPose& pose) { pose.hips = position, pose.pelvis = angles; });
}

BodyPose BodyPose::Chest(Vec3 angles) const {
    return Changed(*this, [&](BodyPose& pose) { pose.chest = angles; });
}

BodyPose BodyPose::Head(Vec3 angles) const {
    return Changed(*this, [&](BodyPose& pose) { pose.head = angles; });
}

BodyPose BodyPose::Arms(ArmPose left, ArmPose right) const {
    return Changed(*this, [&](BodyPose& pose) { pose.arms = {left, right}; });
}

BodyPose BodyPose::Wielding(Vec3 point, Vec3 angles) const {
    // The left fist slides down the handle's own axis. Its point and angles are then mirrored,
    // because arms are stored as right ones.
    const Vec3 below = point + Euler(angles) * kDown * kFistWidth;
    return Arms(Holding(MirrorPoint(below), MirrorAngles(angles)), Holding(point, angles));
}

BodyPose BodyPose::Feet(FootPose left, FootPose right) const {
    return Changed(*this, [&](BodyPose& pose) { pose.feet = {left, right}; });
}

BodyPose BodyPose::Tipped(Vec3 angles, Vec3 by) const {
    return Changed(*this, [&](BodyPose& pose) { pose.tip = angles, pose.shift = by; });
}

BodyPose BodyPose::Nudged(Vec3 hipsOffset, Vec3 chestAngles) const {
    return Hips(hips + hipsOffset, pelvis).Chest(chest + chestAngles);
}

BodyPose BodyPose::Mirrored() const {
    // Limbs only swap sides: their x and yaw already point outward, so their values need no change
    // of sign.
    return Hips(MirrorPoint(hips), MirrorAngles(pelvis))
        .Chest(MirrorAngles(chest))
        .Head(MirrorAngles(head))
        .Tipped(MirrorAngles(tip), MirrorPoint(shift))
        .Arms(arms[kRightSide], arms[kLeftSide])
        .Feet(feet[kRightSide], feet[kLeftSide]);
}

BodyPose BodyPose::Towards(const BodyPose& other, float t) const {
    const auto mix = [&](Vec3 BodyPose::*part) { return LerpUnclamped(this->*part, other.*part, t); };
    return Hips(mix(&BodyPose::hips), mix(&BodyPose::pelvis))
        .Chest(mix(&BodyPose::chest))
        .Head(mix(&BodyPose::head))
        .Tipped(mix(&BodyPose::tip), mix(&BodyPose::shift))
        .Arms(Mirrored().RightArmTowards(other.Mirrored(), t), RightArmTowards(other, t))
        .Feet(Between(feet[kLeftSide], other.feet[kLeftSide], t), Between(feet[kRightSide], other.feet[kRightSide], t));
}

ArmPose BodyPose::RightArmTowards(const BodyPose& other, float t) const {
    const ArmPose& from = arms[kRightSide];
    const ArmPose& to = other.arms[kRightSide];
    // Only two pinned wrists can travel in model space. If either is free, both are taken as
    // offsets from the shoulder.
    const bool pinned = from.IsPinned && to.IsPinned;
    const bool aimed = from.IsAimed && to.IsAimed;
    const auto handOf = [aimed](const BodyPose& pose) {
        const ArmPose& arm = pose.arms[kRightSide];
        if (aimed || !arm.IsAimed) return arm.Hand;
        const auto [collarbone, upper, lower, hand] = pose.SolveRightArm();
        // SolveRightArm moved part of the hand's twist into the forearm. Putting it back gives the
        // whole hand rotation, which the next solve can share out afresh.
        return Yaw(TwistOf(lower)) * hand;
    };
    return {.Wrist = pinned ? LerpUnclamped(from.Wrist, to.Wrist, t)
                            : Slerp(RightWristFromShoulder(), other.RightWristFromShoulder(), t),
            .IsPinned = pinned,
            .Flare = Lerp(from.Flare, to.Flare, t),
            .Hand = Slerp(handOf(*this), handOf(other), t),
            .IsAimed = aimed};
}

// Three equal steps make up the whole chest rotation: a pitch of 30 gives 10 to each spine bone.
Quat BodyPose::SpineStep() const { return Slerp(kNoRotation, Euler(chest), 1.0f / 3); }

BodyPose::Frame BodyPose::ChestFrame() const {
    Frame frame{hips, Euler(pelvis)};
    HumanBone parent = HumanBone::Hips;
    for (const HumanBone bone : {HumanBone::Spine, HumanBone::Spine1, HumanBone::Spine2}) {
        frame = {frame.Position + frame.Rotation * Offset(parent, bone), frame.Rotation * SpineStep()};
        parent = bone;
    }
    return frame;
}

Vec3 BodyPose::RightWristFromShoulder() const {
    const ArmPose& arm = arms[kRightSide];
    if (!arm.IsPinned) return arm.Wrist;
    const Frame frame = ChestFrame();
    // Uses the shoulder's place with the collarbone at rest; SolveRightArm corrects for the
    // collarbone's movement.
    return Inverse(frame.Rotation) * (arm.Wrist - frame.Position) - Offset(HumanBone::Spine2, HumanBone::RightArm);
}

std::array<Quat, 4> BodyPose::SolveRightArm() const {
    const ArmPose& arm = arms[kRightSide];
    const Vec3 wrist = RightWristFromShoulder();
    // Reach as a share of the arm's length, at most 1. An arm straight up raises the collarbone by
    // 22 degrees, one straight ahead turns it forward by 14, and a hanging one leaves it alone.
    const Vec3 effort = ClampLength(wrist / (UpperArmLength() + ForeArmLength()), 1);
    const Quat collarbone = Euler(0, -kShoulderReach * effort.z, kShrug * std::max(effort.y, 0.0f));
    const Vec3 collar = Offset(HumanBone::RightShoulder, HumanBone::RightArm);
    // A free hand rides along with the shoulder; a pinned one stays.
    const Vec3 goal = arm.IsPinned ? wrist - (collarbone * collar - collar) : wrist;

    const Vec3 natural = FromToRotation(kMiddleOfReach, goal) * FromToRotation(kDown, kMiddleOfReach) * kBack;
    // Turning about the line from shoulder to wrist moves the elbow without disturbing the wrist.
    const Vec3 bend = AngleAxis(arm.Flare, Normalized(goal)) * natural;
    const auto [upper, lower] = BendLimb(kZero, goal, UpperArmLength(), ForeArmLength(), bend, -1);

    // The forearm shares the hand's twist, so that the wrist is not wrung. A sine keeps it from flipping at a half
    // turn.
    const Quat hand = arm.IsAimed ? Inverse(ChestFrame().Rotation * lower) * arm.Hand : arm.Hand;
    // A hand twisted by 30 degrees gives the forearm 22.5, one by 90 gives 45, and one by 180
    // gives none.
    const Quat twist = Yaw(kForeArmTwist * std::sin(TwistOf(hand) * kDegToRad));
    // Each rotation is made relative to its parent. The twist added to the forearm is taken off
    // the hand, which therefore keeps its direction.
    return {collarbone, Inverse(collarbone) * upper, Inverse(upper) * lower * twist, Inverse(twist) * hand};
}

std::array<Quat, 4> BodyPose::SolveRightLeg() const {
    const FootPose& foot = feet[kRightSide];
    const Quat pelvisRotation = Euler(pelvis);
    const Vec3 hip = hips + pelvisRotation * Offset(HumanBone::Hips, HumanBone::RightUpLeg);
    // The knee points ahead, turned by the foot's yaw, and then follows the leg's swing away from
    // straight down.
    const Vec3 bend = FromToRotation(kDown, foot.Ankle - hip) * Yaw(foot.Yaw) * kForward;
    const auto [thigh, shin] = BendLimb(hip, foot.Ankle, Length(Offset(HumanBone::RightUpLeg, HumanBone::RightLeg)),
                                        Length(Offset(HumanBone::RightLeg, HumanBone::RightFoot)), bend, 1);

    const Quat sole = Slerp(Euler(foot.Pitch, foot.Yaw, 0), shin * Euler(foot.Pitch, 0, 0), foot.Loose);
    const float ballLift = (foot.Ankle + sole * BallFromAnkle()).y - RestJoint(HumanBone::RightToeBase).y;
    // Toes bend back by the foot's pitch to lie flat while the ball is down. With a pitch of 30
    // and the ball 0.05 up, half remains: 15 degrees.
    const float toeBend = std::max(foot.Pitch, 0.0f) * (1 - foot.Loose) * InverseLerp(kToesOffGround, 0, ballLift);
    return {Inverse(pelvisRotation) * thigh, Inverse(thigh) * shin, Inverse(shin) * sole, Euler(-toeBend, 0, 0)};
}

SolvedPose BodyPose::Solve() const {
    SolvedPose solved{.Hips = hips + shift};
    // The tip goes on the left of the pelvis, so it turns the whole finished body, feet and pinned
    // hands included, about the hips.
    solved[HumanBone::Hips] = Euler(tip) * Euler(pelvis);
    solved[HumanBone::Spine] = solved[HumanBone::Spine1] = solved[HumanBone::Spine2] = SpineStep();
    // Neck and head each take half of what separates the chest from the wanted gaze, so together
    // they cancel the trunk's lean.
    solved[HumanBone::Neck] = solved[HumanBone::Head] =
        Slerp(kNoRotation, Inverse(ChestFrame().Rotation) * Euler(head), 0.5f);

    const auto store = [&](HumanBone first, const std::array<Quat, 4>& limb, int side) {
        for (std::size_t i = 0; i < limb.size(); ++i) {
            // Relies on each limb's four bones being consecutive in HumanBone, in the order in
            // which the solvers return them.
            solved.Rotations[static_cast<int>(first) + i] = side == kRightSide ? limb[i] : MirrorRotation(limb[i]);
        }
    };
    store(HumanBone::LeftShoulder, Mirrored().SolveRightArm(), kLeftSide);
    store(HumanBone::RightShoulder, SolveRightArm(), kRightSide);
    store(HumanBone::LeftUpLeg, Mirrored().SolveRightLeg(), kLeftSide);
    store(HumanBone::RightUpLeg, SolveRightLeg(), kRightSide);
    return solved;
}

}  // namespace Content
