/*
 * Finds a person's bones by name and bends their present pose towards the points and poses of an
 * IkRequest. Constructing a Humanoid searches the hierarchy once; Solve then turns the spine,
 * neck, head and eyes, and after them the limbs. For a limb, LimbReach works out where the joint
 * and the end should lie, and Reach turns the two bones to match. Bones are read and written in
 * place, so each step sees what the steps before it have turned.
 */
#include "engine/animation/humanoid.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace Engine {

namespace {

// In the order of HumanBone, because NameOf and Collect use the position in this table as the
// enum's value.
constexpr std::array<std::string_view, kHumanBoneCount> kBoneNames = {
    "Hips",         "Spine",     "Spine1",      "Spine2",       "Neck",          "Head",
    "LeftShoulder", "LeftArm",   "LeftForeArm", "LeftHand",     "RightShoulder", "RightArm",
    "RightForeArm", "RightHand", "LeftUpLeg",   "LeftLeg",      "LeftFoot",      "LeftToeBase",
    "RightUpLeg",   "RightLeg",  "RightFoot",   "RightToeBase", "LeftEye",       "RightEye"};

struct Limb {
    HumanBone Upper, Lower, End;
    Vec3 NaturalBend;  ///< In the upper bone's axes; decides when the limb is straight.
};
// In the order of IkGoal, because Solve pairs these with the request's limbs by index.
constexpr Limb kLimbs[] = {
    {HumanBone::LeftArm, HumanBone::LeftForeArm, HumanBone::LeftHand, kBack},
    {HumanBone::RightArm, HumanBone::RightForeArm, HumanBone::RightHand, kBack},
    {HumanBone::LeftUpLeg, HumanBone::LeftLeg, HumanBone::LeftFoot, kForward},
    {HumanBone::RightUpLeg, HumanBone::RightLeg, HumanBone::RightFoot, kForward},
};

/// A limb never quite locks or folds flat, so it always has a side to bend to.
constexpr float kSlack = 0.001f;
/// Degrees short of straight behind at which a look has faded out, so that it never flips from side to side.
constexpr float kBlindAngle = 20;

void Turn(Object& bone, Vec3 from, Vec3 to) { bone.Rotate(FromToRotation(from, to)); }

void Reach(Object& upper, Object& lower, Object& end, Vec3 naturalBend, const IkTarget& target) {
    const Vec3 root = upper.Position();
    const Vec3 joint = lower.Position();
    const Vec3 tip = end.Position();
    // The weight moves the goal, not the resulting angles: at 0.5 the limb reaches for the point
    // halfway between the animated tip and the target.
    const Vec3 goal = Lerp(tip, target.Position, target.PositionWeight);

    // The side the joint lies on now. In a straight limb the first term vanishes and the tiny
    // natural bend decides; in a clearly bent one it hardly counts.
    const Vec3 bendNow =
        Normalized(ProjectOnPlane(joint - root, Normalized(tip - root)) + upper.DirectionToWorld(naturalBend) * kSlack);
    const Quat swing = FromToRotation(tip - root, goal - root);
    const Vec3 axis = Normalized(goal - root);
    const Vec3 hinted = ProjectOnPlane(target.Hint - root, axis);
    // Turning about the line from root to goal swings the joint round without moving the tip off
    // that line. A hint 90 degrees away with weight 0.5 twists by 45.
    const Quat twist = AngleAxis(SignedAngle(swing * bendNow, hinted, axis) * Clamp01(target.HintWeight), axis);
    upper.Rotate(twist * swing);

    const LimbReach reach(root, goal, Distance(root, joint), Distance(joint, tip), twist * swing * bendNow);
    // The positions are read again because the upper bone has just turned and carried the lower
    // ones along. For the same reason it must be turned before the lower.
    Turn(upper, lower.Position() - root, reach.Joint - root);
    Turn(lower, end.Position() - lower.Position(), reach.End - lower.Position());
}

}  // namespace

std::string_view NameOf(HumanBone bone) { return kBoneNames[static_cast<int>(bone)]; }

// Copies the pose as it is now, so a moving target must be followed anew. The hint stays as it
// was.
void IkTarget::Follow(const Object& target, float positionWeight, float rotationWeight) {
    Position = target.Position();
    Rotation = target.Rotation();
    PositionWeight = positionWeight;
    RotationWeight = rotationWeight;
}

LimbReach::LimbReach(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bend) {
    const Vec3 axis = Approximately(root, goal) ? AnyPerpendicular(bend) : Normalized(goal - root);
    // Kept between folded and straight, so that a triangle exists. For bones of 3 and 4 the span
    // runs from 1.001 to 6.999.
    const float span =
        Clamp(Distance(root, goal), std::abs(upperLength - lowerLength) + kSlack, upperLength + lowerLength - kSlack);
    // The law of cosines. With bones of 3 and 4 and a span of 5, the joint lies 1.8 along the axis
    // and 2.4 to the side.
    const float along = (Square(upperLength) - Square(lowerLength) + Square(span)) / (2 * span);
    const Vec3 side = Normalized(ProjectOnPlane(bend, axis));
    const float across = std::sqrt(std::max(0.0f, Square(upperLength) - Square(along)));
    Joint = root + axis * along + (side == kZero ? AnyPerpendicular(axis) : side) * across;
    End = root + axis * span;
}

Humanoid::Humanoid(const Object& root) { Collect(root); }

void Humanoid::Collect(const Object& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
        const std::string_view name = std::string_view(child.Name()).substr(child.Name().rfind(':') + 1);
        const auto index = std::ranges::find(kBoneNames, name) - kBoneNames.begin();
        // The search goes depth first, and the first bone of a name keeps the place.
        if (index < kHumanBoneCount && !bones[index]) bones[index] = child;
        Collect(child);
    }
}

void Humanoid::Solve(const IkRequest& request, Quat facing) const {
    if (request.LookAt.Weight > 0 && Bone(HumanBone::Head)) LookAt(request.LookAtPosition, request.LookAt, facing);
    for (std::size_t i = 0; i < request.Limbs.size(); ++i) {
        const IkTarget& target = request.Limbs[i];
        const Limb& limb = kLimbs[i];
        const Ref<Object> end = Bone(limb.End);
        if (!end || !Bone(limb.Upper) || !Bone(limb.Lower)) continue;
        if (target.PositionWeight <= 0 && target.RotationWeight <= 0) continue;
        // Saved before Reach, which carries the end along. With a rotation weight of 0 the hand or
        // foot thus keeps its animated orientation.
        const Quat animated = end->Rotation();
        if (target.PositionWeight > 0) Reach(*Bone(limb.Upper), *Bone(limb.Lower), *end, limb.NaturalBend, target);
        end->SetRotation(Slerp(animated, target.Rotation, target.RotationWeight));
    }
}

void Humanoid::LookAt(Vec3 point, const LookAtShares& shares, Quat facing) const {
    Object& head = *Bone(HumanBone::Head);
    const Vec3 wanted = Normalized(Inverse(facing) * (point - head.Position()));
    if (wanted == kZero) return;
    const float limit = 180 * (1 - Clamp01(shares.Clamp));
    const float heading = Heading(wanted);
    // The fade spans at least 20 degrees. A clamp of 0.5 gives a limit of 90, so the look fades
    // between 90 and 160 degrees and is halfway at 125.
    const float fadeFrom = std::min(limit, 180 - 2 * kBlindAngle);
    const float weight =
        Clamp01(shares.Weight) * SmoothStep(1, 0, InverseLerp(fadeFrom, 180 - kBlindAngle, std::abs(heading)));
    const float yaw = Clamp(heading, -limit, limit);
    const float pitch = Clamp(-std::asin(Clamp(wanted.y, -1, 1)) * kRadToDeg, -limit, limit);
    const Quat look = facing * Euler(pitch, yaw, 0);

    constexpr HumanBone kSpine[] = {HumanBone::Spine, HumanBone::Spine1, HumanBone::Spine2};
    const auto spineLength =
        std::ranges::count_if(kSpine, [&](HumanBone bone) { return static_cast<bool>(Bone(bone)); });
    for (const HumanBone bone : kSpine) {
        if (!Bone(bone)) continue;
        // With a body share of 0.6, three spine bones take 0.2 of the turn each, two take 0.3. The
        // count cannot be 0 here, since this bone exists.
        const float share = weight * Clamp01(shares.Body) / static_cast<float>(spineLength);
        Bone(bone)->Rotate(Slerp(kNoRotation, look * Inverse(facing), share));
    }

    // The neck takes half of the head's turn.
    const Quat headTurn = Slerp(kNoRotation, look * Inverse(head.Rotation()), weight * Clamp01(shares.Head));
    // Fixed before the neck turns, because the neck takes the head along; setting it afterwards
    // keeps the head from turning too far.
    const Quat headRotation = headTurn * head.Rotation();
    if (const Ref<Object> neck = Bone(HumanBone::Neck)) neck->Rotate(Slerp(kNoRotation, headTurn, 0.5f));
    head.SetRotation(headRotation);

    for (const HumanBone bone : {HumanBone::LeftEye, HumanBone::RightEye}) {
        if (const Ref<Object> eye = Bone(bone))
            eye->SetRotation(Slerp(eye->Rotation(), look, weight * Clamp01(shares.Eyes)));
    }
}

}  // namespace Engine
