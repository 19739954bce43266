#pragma once

#include "engine/animation/animator_graph.h"

namespace Engine {

/// Runs one layer of a graph for one animator: its state, its clock and the states still fading out.
class LayerPlayer {
public:
    struct Playing {
        StateInfo Info() const;
        /// Null for a state without a motion.
        const AnimatorGraph::BoundClip* MainClip() const;

        const AnimatorGraph::State* State = nullptr;
        double Phase = 0;  ///< A loop may run for hours.
        double PreviousPhase = 0;
        bool Backwards = false;
        float Length = 1;    ///< Seconds of a pass of the present blend.
        float FadeLeft = 0;  ///< Seconds.
        float FadeLength = 0;
        float Weight = 1;
        std::vector<AnimatorGraph::WeightedClip> Mix;
    };

    LayerPlayer(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer, std::span<const float> values);

    /// Null when none is due.
    const AnimatorGraph::Transition* DueTransition(std::span<const float> values) const;
    void Take(const AnimatorGraph::Transition& transition, std::span<const float> values);
    /// Moves the clocks on and appends the clip events that are passed.
    void Advance(float seconds, std::span<const float> values, std::vector<std::string>& events);

    /// What the last `Advance` covered.
    RootMotion Travel() const;
    /// The weight of the states that are not solo.
    float RoomForOthers() const;

    const AnimatorGraph::Layer& Definition() const { return *layer; }
    /// Oldest first.
    const std::vector<Playing>& States() const { return playing; }
    const Playing& Current() const { return playing.back(); }
    bool IsFading() const { return playing.size() > 1; }

private:
    void Enter(int state, double phase, float fade, std::span<const float> values);
    void Reweigh(Playing& state, std::span<const float> values) const;
    void AdvanceFades(float seconds);

    const AnimatorGraph* graph;
    const AnimatorGraph::Layer* layer;
    std::vector<Playing> playing;
    bool hasAdvanced = false;
};

}  // namespace Engine
