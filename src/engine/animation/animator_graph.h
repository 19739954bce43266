#pragma once

#include <span>

#include "engine/animation/animator_key.h"
#include "engine/animation/graph_builder.h"

namespace Engine {

/// A graph as animators run it: every name has become an index. `GraphBuilder` makes it.
struct AnimatorGraph {
    static constexpr int kNone = -1;

    /// An object that some clip poses.
    struct Target {
        std::string Path;
        bool Moves = false;
        bool Rotates = false;
        bool Scales = false;
    };
    struct Channel {
        std::string Path;
        FloatProperty Property;
    };
    struct BoundClip {
        Clip Source;
        std::vector<int> TargetOfTrack;
        std::vector<int> ChannelOfChannel;
    };
    struct WeightedClip {
        const BoundClip* Bound = nullptr;
        float Weight = 0;
    };
    /// A clip, a blend of its children, or neither.
    struct Node {
        int ClipIndex = kNone;
        int X = kNone;
        int Y = kNone;
        std::vector<Vec2> Places;
        std::vector<Node> Children;
    };
    struct Trailer {
        int Parameter = kNone;
        int Leader = kNone;
        float Lag = 0;
    };
    struct Check {
        int Parameter = kNone;
        Condition::Test Comparison{};
        float Value = 0;
    };
    struct Transition {
        int To = kNone;
        std::vector<Check> Checks;
        std::optional<float> ExitTime;
        float Fade = 0;
        bool InStep = false;
    };
    struct State {
        std::string Name;
        Node Root;
        float Speed = 1;
        int SpeedParameter = kNone;
        bool IsSolo = false;
        std::vector<Transition> Transitions;  ///< In order of priority.
        std::vector<int> Behaviours;          ///< Its own.
        std::vector<int> GroupBehaviours;     ///< Shared with the other states of its groups.
    };
    /// A masked bone whose parent is not, with the targets above it from the top down.
    struct MaskRoot {
        int Bone = kNone;
        std::vector<int> Ancestors;
    };
    struct Layer {
        std::vector<State> States;
        std::vector<int> Targets;
        std::vector<MaskRoot> FacingRoots;
    };

    /// `kNone` for an unknown name.
    int FindParameter(AnimatorKey key) const;
    /// Appends the clips that `node` plays at these parameter values; their weights add up to `weight`.
    void Weigh(const Node& node, std::span<const float> values, float weight, std::vector<WeightedClip>& mix) const;

    std::string Name;
    std::vector<AnimatorKey> ParameterKeys;
    std::vector<float> InitialValues;
    std::vector<bool> IsTrigger;
    std::vector<Trailer> Trailers;
    std::vector<Target> Targets;
    std::vector<Channel> Channels;
    std::vector<BoundClip> Clips;
    std::vector<BehaviourMaker> Behaviours;
    std::vector<Layer> Layers;
};

}  // namespace Engine
