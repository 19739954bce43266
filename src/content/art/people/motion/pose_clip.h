#pragma once

#include "content/art/people/motion/body_pose.h"
#include "engine/animation/clip_builder.h"

namespace Content {

using PoseKey = ClipKey<BodyPose>;
using PoseKeys = std::vector<PoseKey>;

/// A clip for the shared skeleton that ends with its last key. Events and root motion can still be added.
ClipBuilder KeyedClip(std::string name, const PoseKeys& keys);
/// A loop, from the pose at each phase between 0 and 1.
ClipBuilder CycleClip(std::string name, float seconds, const std::function<BodyPose(float phase)>& poseAt);
/// A loop of one pose, breathing.
ClipBuilder HeldClip(std::string name, const BodyPose& pose, float seconds = 3);

PoseKeys Mirrored(PoseKeys keys);

/// A sine with one period per cycle.
inline float Wave(float phase) { return std::sin(kTau * phase); }

/// Puts a skeleton into a pose without an animator.
void ApplyPose(const BodyPose& pose, const Skeleton& skeleton);

}  // namespace Content
