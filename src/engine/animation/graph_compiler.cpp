/*
 * Compiles a GraphBuilder into an AnimatorGraph in which states, parameters, clips and bones refer
 * to one another by index. Parameters are entered first, because blends, speeds and conditions
 * look them up; then each layer compiles its states, its group behaviours and its transitions, in
 * that order. Clips, targets, channels and behaviours go into lists that the whole graph shares,
 * so masks wait until the last layer has added its targets. A name that cannot be resolved throws
 * std::invalid_argument out of Build. Finish moves the graph away, so a compiler is good for one
 * graph.
 */
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator_graph.h"

namespace Engine {

namespace {

/// The index of the first entry that matches, which is `fresh` when there was none.
template <class T, class Predicate>
int FindOrAppend(std::vector<T>& list, T fresh, Predicate matches) {
    // Taken before appending, the index equals the old size, which is where a new entry lands.
    const auto index = std::ranges::find_if(list, matches) - list.begin();
    if (index == std::ssize(list)) list.push_back(std::move(fresh));
    return static_cast<int>(index);
}

// The slashes around both keep the match to whole steps of the path: "Arm" is found in
// "Hips/Arm/Hand" but not in "Hips/LeftArm".
bool PassesThrough(const std::string& path, const std::string& bone) {
    return ("/" + path + "/").find("/" + bone + "/") != std::string::npos;
}

}  // namespace

/// Turns a builder's names into indices, and complains of those that lead nowhere.
class GraphCompiler {
public:
    explicit GraphCompiler(const GraphBuilder& source) {
        graph.Name = source.name;
        for (const GraphBuilder::Parameter& parameter : source.parameters) {
            if (graph.FindParameter(parameter.Name) != AnimatorGraph::kNone) Fail("a second parameter", parameter.Name);
            graph.ParameterKeys.emplace_back(parameter.Name);
            graph.InitialValues.push_back(parameter.Initial);
            graph.IsTrigger.push_back(parameter.IsTrigger);
            if (parameter.Leader.empty()) continue;
            // The leader is looked up among the parameters entered so far, so it must be declared
            // before its trailer.
            graph.Trailers.push_back({Parameter(parameter.Name), Parameter(parameter.Leader), parameter.Lag});
        }
        for (const LayerBuilder& layer : source.layers) graph.Layers.push_back(CompileLayer(layer));
        // Only now are all targets known.
        for (std::size_t i = 0; i < source.layers.size(); ++i) ApplyMask(source.layers[i], graph.Layers[i]);
    }

    Graph Finish() { return std::make_shared<AnimatorGraph>(std::move(graph)); }

private:
    [[noreturn]] void Fail(std::string_view problem, std::string_view name) const {
        throw std::invalid_argument(fmt::format("Animator graph {} has {} \"{}\"", graph.Name, problem, name));
    }

    int Parameter(const std::string& name) const {
        const int index = graph.FindParameter(name);
        if (index == AnimatorGraph::kNone) Fail("no parameter", name);
        return index;
    }

    // Gives the first state of that name, which CompileLayer relies on to notice duplicates.
    // Groups are not considered, so a transition's target must be a state.
    int StateIndex(const LayerBuilder& layer, const std::string& name) const {
        const auto found = std::ranges::find(layer.states, name, &StateBuilder::name);
        if (found == layer.states.end()) Fail("no state", name);
        return static_cast<int>(found - layer.states.begin());
    }

    /// The state of that name, or the members of the group.
    std::vector<int> StatesCalled(const LayerBuilder& layer, const std::string& name) const {
        std::vector<int> found;
        for (int i = 0; i < std::ssize(layer.states); ++i) {
            const StateBuilder& state = layer.states[i];
            // A name may belong to a state and a group at once, and then both count. An index
            // appears once at most.
            if (state.name == name || std::ranges::count(state.groups, name) > 0) found.push_back(i);
        }
        if (found.empty()) Fail("no state or group", name);
        return found;
    }

    int AddBehaviour(const BehaviourMaker& maker) {
        graph.Behaviours.push_back(maker);
        return static_cast<int>(graph.Behaviours.size()) - 1;
    }

    AnimatorGraph::Layer CompileLayer(const LayerBuilder& source) {
        // A LayerPlayer enters state 0 as soon as it is constructed, so that state must exist.
        if (source.states.empty()) Fail("no state in layer", source.name);
        AnimatorGraph::Layer layer;
        for (const StateBuilder& state : source.states) {
            // The size is the index of the state at hand. If "Walk" stands at 1 and again at 3,
            // the lookup gives 1, and the second one is refused.
            if (StateIndex(source, state.name) != std::ssize(layer.States)) Fail("a second state", state.name);
            layer.States.push_back(CompileState(state));
        }
        for (const auto& [group, maker] : source.groupBehaviours) {
            // Added once, outside the inner loop, so that the members of the group hold the same
            // index.
            const int behaviour = AddBehaviour(maker);
            for (const int state : StatesCalled(source, group))
                layer.States[state].GroupBehaviours.push_back(behaviour);
        }
        const auto rankOf = [](const TransitionBuilder& transition) {
            return transition.sources.empty() ? 0 : transition.isFirst ? 1 : 2;
        };
        // LayerPlayer::DueTransition takes the first transition that is due, so the order here is
        // the priority. One pass per rank keeps the declared order within the rank. An ordinary
        // transition, a First and one from any state, declared in that order, come out reversed.
        for (const int rank : {0, 1, 2}) {
            for (const TransitionBuilder& transition : source.transitions) {
                if (rankOf(transition) == rank) AddTransition(source, transition, layer);
            }
        }
        return layer;
    }

    AnimatorGraph::State CompileState(const StateBuilder& source) {
        AnimatorGraph::State state{
            .Name = source.name, .Root = CompileMotion(source.motion), .Speed = source.speed, .IsSolo = source.isSolo};
        if (!source.speedParameter.empty()) state.SpeedParameter = Parameter(source.speedParameter);
        for (const BehaviourMaker& maker : source.behaviours) state.Behaviours.push_back(AddBehaviour(maker));
        return state;
    }

    AnimatorGraph::Node CompileMotion(const Motion& motion) {
        AnimatorGraph::Node node{.Places = motion.Places};
        if (motion.Source) node.ClipIndex = BindClip(motion.Source);
        if (!motion.Parameters.empty()) node.X = Parameter(motion.Parameters[0]);
        if (motion.Parameters.size() > 1) node.Y = Parameter(motion.Parameters[1]);
        for (const Motion& child : motion.Children) node.Children.push_back(CompileMotion(child));
        return node;
    }

    int BindClip(const Clip& clip) {
        AnimatorGraph::BoundClip bound{.Source = clip};
        for (const AnimationClip::Track& track : clip->Tracks) {
            const int index = FindOrAppend(graph.Targets, {.Path = track.Path},
                                           [&](const auto& known) { return known.Path == track.Path; });
            // Looked up afresh for each track, since appending to the list may move its entries.
            AnimatorGraph::Target& target = graph.Targets[index];
            // The flags add up over the clips: a target moves as soon as one clip has positions
            // for it.
            target.Moves |= !track.Positions.empty();
            target.Rotates |= !track.Rotations.empty();
            target.Scales |= !track.Scales.empty();
            bound.TargetOfTrack.push_back(index);
        }
        for (const AnimationClip::Channel& channel : clip->Channels) {
            bound.ChannelOfChannel.push_back(
                FindOrAppend(graph.Channels, {channel.Path, channel.Property}, [&](const auto& known) {
                    return known.Path == channel.Path && known.Property.Name == channel.Property.Name;
                }));
        }
        // A clip that several states use is bound once. The second time, its tracks find their
        // targets again, and the new binding is dropped in favour of the first one's index.
        return FindOrAppend(graph.Clips, std::move(bound), [&](const auto& known) { return known.Source == clip; });
    }

    void AddTransition(const LayerBuilder& names, const TransitionBuilder& source, AnimatorGraph::Layer& layer) const {
        // With neither, the transition would be due at every look, since an empty list of checks
        // holds.
        if (source.conditions.empty() && !source.exitTime)
            Fail("neither condition nor exit time towards", source.target);
        AnimatorGraph::Transition transition{.To = StateIndex(names, source.target),
                                             .ExitTime = source.exitTime,
                                             .Fade = source.fade,
                                             .InStep = source.inStep};
        for (const Condition& condition : source.conditions) {
            transition.Checks.push_back({Parameter(condition.Parameter), condition.Comparison, condition.Value});
        }
        std::vector<bool> isSource;
        // One flag per state, so a state named both directly and through its group gets the
        // transition once. Being uninterruptible counts only against transitions from any state;
        // named sources are set regardless.
        for (const StateBuilder& state : names.states)
            isSource.push_back(source.sources.empty() && state.interruptible);
        for (const std::string& name : source.sources) {
            for (const int state : StatesCalled(names, name)) isSource[state] = true;
        }
        // Without this, a transition from any state would enter its target again for as long as
        // its conditions hold.
        if (!source.restarts) isSource[transition.To] = false;
        for (std::size_t i = 0; i < isSource.size(); ++i) {
            if (isSource[i]) layer.States[i].Transitions.push_back(transition);
        }
    }

    void ApplyMask(const LayerBuilder& source, AnimatorGraph::Layer& layer) const {
        for (int i = 0; i < std::ssize(graph.Targets); ++i) {
            const std::string& path = graph.Targets[i].Path;
            const auto within = [&](const std::string& bone) { return PassesThrough(path, bone); };
            // Matches the masked bone itself, not those below it: for the mask "Spine",
            // "Hips/Spine" is a facing root and "Hips/Spine/Head" is merely within.
            const auto endsAt = [&](const std::string& bone) { return ("/" + path).ends_with("/" + bone); };
            if (source.mask.empty() || std::ranges::any_of(source.mask, within)) layer.Targets.push_back(i);
            if (source.keepsFacing && std::ranges::any_of(source.mask, endsAt)) {
                layer.FacingRoots.push_back({i, AncestorsOf(path)});
            }
        }
    }

    std::vector<int> AncestorsOf(const std::string& path) const {
        std::vector<int> ancestors;
        for (int i = 0; i < std::ssize(graph.Targets); ++i) {
            // The added slash rules out the bone itself and neighbours whose names merely begin
            // alike.
            if (path.starts_with(graph.Targets[i].Path + "/")) ancestors.push_back(i);
        }
        // Ancestors of one bone are prefixes of each other, so sorting by length orders them from
        // the root down.
        std::ranges::sort(ancestors, {}, [&](int target) { return graph.Targets[target].Path.size(); });
        return ancestors;
    }

    AnimatorGraph graph;
};

Graph GraphBuilder::Build() const { return GraphCompiler(*this).Finish(); }

}  // namespace Engine
