/*
 * Turns body poses into clips by baking them. A pose is solved at evenly spaced moments, and the
 * clip builder then reads the hips' position and the bones' rotations out of those solved frames.
 * Keyed, looping and held clips share this path and differ only in how they supply the pose at a
 * phase.
 */
#include "content/art/people/motion/pose_clip.h"

#include <algorithm>

namespace Content {

namespace {

constexpr float kSamplesPerSecond = 60;
/// Slow clips need no more samples than this.
constexpr float kMostSamples = 120;

ClipBuilder BakeClip(std::string name, float seconds, const std::function<BodyPose(float phase)>& poseAt) {
    // A clip of 1.5 seconds gets 60 samples a second, one of 3 seconds gets 40. The length must be
    // above zero, as it divides here and below.
    const float rate = std::min(kSamplesPerSecond, kMostSamples / seconds);
    const int intervals = CeilToInt(seconds * rate);
    std::vector<SolvedPose> frames;
    for (int i = 0; i <= intervals; ++i) {
        frames.push_back(poseAt(static_cast<float>(i) / static_cast<float>(intervals)).Solve());
    }
    const auto frameAt = [&](float time) -> SolvedPose& {
        return frames[RoundToInt(time / seconds * static_cast<float>(intervals))];
    };

    ClipBuilder clip(std::move(name), seconds, rate);
    clip.MoveBy(BonePath(HumanBone::Hips), [&](float time) { return frameAt(time).Hips; });
    for (const BoneLayout& layout : SkeletonLayout()) {
        clip.RotateBy(BonePath(layout.Bone), [&](float time) { return frameAt(time)[layout.Bone]; });
    }
    return clip;
}

BodyPose PoseAt(const PoseKeys& keys, float time) {
    // Finds the first key later than `time`, so the gap back to the previous key is never zero,
    // even where two keys share a time. The keys must be sorted and not empty. The easing used is
    // that of the key being approached.
    const auto next = std::ranges::upper_bound(keys, time, {}, &PoseKey::Time);
    if (next == keys.begin()) return next->Value;
    const PoseKey& last = *std::prev(next);
    if (next == keys.end()) return last.Value;
    return last.Value.Towards(next->Value, Eased(next->Arrival, InverseLerp(last.Time, next->Time, time)));
}

}  // namespace

ClipBuilder KeyedClip(std::string name, const PoseKeys& keys) {
    const float seconds = keys.back().Time;
    return BakeClip(std::move(name), seconds, [&](float phase) { return PoseAt(keys, phase * seconds); });
}

ClipBuilder CycleClip(std::string name, float seconds, const std::function<BodyPose(float phase)>& poseAt) {
    return BakeClip(std::move(name), seconds, poseAt).Loop();
}

ClipBuilder HeldClip(std::string name, const BodyPose& pose, float seconds) {
    return CycleClip(std::move(name), seconds, [&](float phase) {
        // The rise of 5 mm lags the tilt by a tenth of a cycle, so the two don't peak together.
        return pose.Nudged({0, 0.005f * Wave(phase - 0.1f), 0}, {-1.8f * Wave(phase), 0, 0});
    });
}

PoseKeys Mirrored(PoseKeys keys) {
    for (PoseKey& key : keys) key.Value = key.Value.Mirrored();
    return keys;
}

void ApplyPose(const BodyPose& pose, const Skeleton& skeleton) {
    SolvedPose solved = pose.Solve();
    skeleton[HumanBone::Hips].SetLocalPosition(solved.Hips);
    for (const BoneLayout& layout : SkeletonLayout()) skeleton[layout.Bone].SetLocalRotation(solved[layout.Bone]);
}

}  // namespace Content
