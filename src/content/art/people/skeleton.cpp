/*
 * Holds the rest pose of the shared skeleton as one table, and builds the tree of bones and the
 * names and paths of bones from it. Joints are given in the model's space, and BuildSkeleton turns
 * them into offsets from their parents.
 */
#include "content/art/people/skeleton.h"

namespace Content {

namespace {

using enum HumanBone;

// Rows are looked up by the bone's number, so their order must be that of the enum.
constexpr BoneLayout kLayout[kSkeletonBoneCount] = {
    {Hips, Hips, {0, 1.00f, 0}},
    {Spine, Hips, {0, 1.08f, 0}},
    {Spine1, Spine, {0, 1.22f, 0}},
    {Spine2, Spine1, {0, 1.36f, 0}},
    {Neck, Spine2, {0, 1.55f, 0}},
    {Head, Neck, {0, 1.63f, 0}},
    {LeftShoulder, Spine2, {-0.04f, 1.49f, 0}},
    {LeftArm, LeftShoulder, {-0.21f, 1.49f, 0}},
    {LeftForeArm, LeftArm, {-0.21f, 1.19f, 0}},
    {LeftHand, LeftForeArm, {-0.21f, 0.92f, 0}},
    {RightShoulder, Spine2, {0.04f, 1.49f, 0}},
    {RightArm, RightShoulder, {0.21f, 1.49f, 0}},
    {RightForeArm, RightArm, {0.21f, 1.19f, 0}},
    {RightHand, RightForeArm, {0.21f, 0.92f, 0}},
    {LeftUpLeg, Hips, {-0.095f, 0.95f, 0}},
    {LeftLeg, LeftUpLeg, {-0.095f, 0.51f, 0}},
    {LeftFoot, LeftLeg, {-0.095f, 0.08f, 0}},
    {LeftToeBase, LeftFoot, {-0.095f, 0.02f, 0.13f}},
    {RightUpLeg, Hips, {0.095f, 0.95f, 0}},
    {RightLeg, RightUpLeg, {0.095f, 0.51f, 0}},
    {RightFoot, RightLeg, {0.095f, 0.08f, 0}},
    {RightToeBase, RightFoot, {0.095f, 0.02f, 0.13f}},
};

constexpr const char* kMetarig = "metarig";
constexpr Vec3 kHookOnWrist{-0.045f, -0.02f, 0};

}  // namespace

std::span<const BoneLayout, kSkeletonBoneCount> SkeletonLayout() { return kLayout; }

Vec3 RestJoint(HumanBone bone) { return kLayout[static_cast<int>(bone)].Joint; }

std::string BoneName(HumanBone bone) { return "rig:" + std::string(NameOf(bone)); }

// Climbs from parent to parent and stops at the hips, which name themselves as parent and would
// otherwise recurse for ever.
std::string BonePath(HumanBone bone) {
    return (bone == Hips ? kMetarig : BonePath(kLayout[static_cast<int>(bone)].Parent)) + "/" + BoneName(bone);
}

Quat GripInHand() { return Euler(90, 0, 0); }

Skeleton BuildSkeleton(Object& model) {
    Skeleton skeleton{.Metarig = model.AddChild(kMetarig)};
    // Relies on parents coming first, since each bone is added to one already stored. Subtracting
    // joints is enough because no bone is turned at rest: the left forearm, at 1.19 under an arm
    // at 1.49, gets an offset of -0.3.
    for (const auto& [bone, parent, joint] : kLayout) {
        skeleton.Bones[static_cast<int>(bone)] =
            bone == Hips ? skeleton.Metarig->AddChild(BoneName(bone), joint)
                         : skeleton[parent].AddChild(BoneName(bone), joint - RestJoint(parent));
    }
    return skeleton;
}

HandPlaceholders AddHandPlaceholders(const Skeleton& skeleton) {
    return {.Weapons = skeleton[RightHand].AddChild("WeaponsPlaceholder", kFistCentre, GripInHand()),
            .LeftWeapons = skeleton[LeftHand].AddChild("LeftWeaponsPlaceholder", kFistCentre, GripInHand()),
            .Hook = skeleton[LeftHand].AddChild("HookPlaceholder", kHookOnWrist, GripInHand())};
}

}  // namespace Content
