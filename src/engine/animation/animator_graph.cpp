#include "engine/animation/animator_graph.h"

#include <algorithm>
#include <numeric>

namespace Engine {

namespace {

/// Lighter children of a blend are not worth sampling.
constexpr float kNegligibleShare = 0.002f;

/// Gradient-band interpolation: a child's share is 1 at its own place and falls to 0 at every other child's.
float BandShare(const std::vector<Vec2>& places, std::size_t child, Vec2 point) {
    float share = 1;
    for (std::size_t other = 0; other < places.size() && share > 0; ++other) {
        if (other == child) continue;
        const Vec2 towardsOther = places[other] - places[child];
        share = std::min(share, 1 - Dot(point - places[child], towardsOther) / SqrLength(towardsOther));
    }
    return share < kNegligibleShare ? 0 : share;
}

}  // namespace

int AnimatorGraph::FindParameter(AnimatorKey key) const {
    const auto found = std::ranges::find(ParameterKeys, key);
    return found == ParameterKeys.end() ? kNone : static_cast<int>(found - ParameterKeys.begin());
}

void AnimatorGraph::Weigh(const Node& node, std::span<const float> values, float weight,
                          std::vector<WeightedClip>& mix) const {
    if (node.ClipIndex != kNone) mix.push_back({&Clips[node.ClipIndex], weight});
    if (node.Children.empty()) return;

    // On a line the bands are plain linear interpolation, so one rule serves both kinds of blend.
    const Vec2 point{values[node.X], node.Y == kNone ? 0 : values[node.Y]};
    const std::size_t first = mix.size();
    float total = 0;
    for (std::size_t i = 0; i < node.Children.size(); ++i) {
        const float share = BandShare(node.Places, i, point);
        if (share > 0) Weigh(node.Children[i], values, share, mix);
        total += share;
    }
    for (std::size_t i = first; i < mix.size(); ++i) mix[i].Weight *= weight / total;
}

}  // namespace Engine
