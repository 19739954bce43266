#pragma once

#include <span>
#include <string>

#include "content/content.h"
#include "engine/animation/humanoid.h"

namespace Content {

// The one skeleton of everybody in the game. At rest it is 1.86 m tall, stands on the origin facing +z with its arms
// hanging, thumbs forward and palms inward, and no bone is rotated. Taller and shorter people scale their model.

struct BoneLayout {
    HumanBone Bone;
    HumanBone Parent;  ///< The hips name themselves.
    Vec3 Joint;        ///< At rest, in the model's space.
};

/// Every bone before the eyes, which it lacks.
inline constexpr int kSkeletonBoneCount = static_cast<int>(HumanBone::LeftEye);

/// In the order of `HumanBone`, which has parents first; so a bone's number is also its index in a skin.
std::span<const BoneLayout, kSkeletonBoneCount> SkeletonLayout();
Vec3 RestJoint(HumanBone bone);
/// "rig:Hips"
std::string BoneName(HumanBone bone);
/// "metarig/rig:Hips/rig:Spine"
std::string BonePath(HumanBone bone);

/// The middle of a closed fist, from its wrist.
inline constexpr Vec3 kFistCentre{0, -0.085f, 0.01f};
/// Turns a hand's axes into those of what it grips: +z along the knuckles' aim (a barrel), +y out of the thumb's side
/// (a blade, a gun's top).
Quat GripInHand();

struct Skeleton {
    Object& operator[](HumanBone bone) const { return *Bones[static_cast<int>(bone)]; }

    Ref<Object> Metarig;
    std::array<Ref<Object>, kSkeletonBoneCount> Bones;
};

/// Adds "metarig" and its bones, at rest, under `model`.
Skeleton BuildSkeleton(Object& model);

struct HandPlaceholders {
    Ref<Object> Weapons;      ///< In the right fist; put a weapon's handle here.
    Ref<Object> LeftWeapons;  ///< In the left fist.
    Ref<Object> Hook;         ///< On the left wrist, where the rope leaves the gauntlet.
};

HandPlaceholders AddHandPlaceholders(const Skeleton& skeleton);

}  // namespace Content
