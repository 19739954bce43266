#pragma once

#include <deque>
#include <optional>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"

namespace Engine {

struct AnimatorGraph;
using Graph = std::shared_ptr<const AnimatorGraph>;

/// What a state plays: nothing, a clip, or a blend of motions. Blended clips keep in step, so cycles should start on
/// the same foot.
struct Motion {
    Motion() = default;
    Motion(Clip clip) : Source(std::move(clip)) {}

    Clip Source;
    std::vector<std::string> Parameters;  ///< One or two, for a blend.
    std::vector<Vec2> Places;
    std::vector<Motion> Children;
};

/// Between the two neighbours of the parameter's value. List them in rising order.
Motion Blend1D(std::string parameter, std::vector<std::pair<float, Motion>> children);
/// Among motions placed freely on the plane of two parameters.
Motion Blend2D(std::string x, std::string y, std::vector<std::pair<Vec2, Motion>> children);

struct Condition {
    enum class Test { Above, Below, Equals, Differs };

    std::string Parameter;
    Test Comparison = Test::Differs;
    float Value = 0;
};

/// A bool that is true, or a trigger that is set.
Condition Is(std::string parameter);
Condition Not(std::string parameter);
Condition Above(std::string parameter, float value);
Condition Below(std::string parameter, float value);
Condition Equals(std::string parameter, int value);
Condition Differs(std::string parameter, int value);

using BehaviourMaker = std::function<std::shared_ptr<StateBehaviour>()>;

/// `MakerOf<PlaySoundOnAnimation>(clip)`: the arguments go to the constructor of each instance.
template <class T, class... Args>
BehaviourMaker MakerOf(Args... args) {
    return [=] { return std::make_shared<T>(args...); };
}

class GraphCompiler;

class StateBuilder {
public:
    /// Joins a group (a sub-machine), which transitions can start from and behaviours can watch as one.
    StateBuilder& In(std::string group);
    StateBuilder& Speed(float factor);
    /// Times a float parameter. A state entered at a negative speed plays from its end.
    StateBuilder& SpeedFrom(std::string parameter);
    /// Has the body to itself: the layers above go on unseen, and the look-at lets go.
    StateBuilder& Solo();
    /// Transitions from any state wait until it has been left: for a clip whose events must all be raised.
    StateBuilder& Uninterruptible();
    StateBuilder& With(BehaviourMaker maker);
    template <class T, class... Args>
    StateBuilder& With(Args... args) {
        return With(MakerOf<T>(std::move(args)...));
    }

private:
    friend class GraphCompiler;
    friend class LayerBuilder;

    std::string name;
    Motion motion;
    std::vector<std::string> groups;
    float speed = 1;
    std::string speedParameter;
    bool isSolo = false;
    bool interruptible = true;
    std::vector<BehaviourMaker> behaviours;
};

class TransitionBuilder {
public:
    TransitionBuilder& To(std::string state);
    /// All must hold. The triggers among them are used up.
    template <class... More>
    TransitionBuilder& When(Condition condition, More... more) {
        conditions.insert(conditions.end(), {std::move(condition), std::move(more)...});
        return *this;
    }
    /// The exit time, in passes of the source state. In a loop, a time up to 1 comes round once in every pass.
    TransitionBuilder& After(float passes);
    TransitionBuilder& Fade(float seconds);
    /// Enters at the source's phase, so that two gaits stay on the same foot.
    TransitionBuilder& InStep();
    /// May lead from the target to itself. Otherwise a source that is the target is skipped.
    TransitionBuilder& Restarting();
    /// Comes before the ordinary transitions of its sources, though declared later.
    TransitionBuilder& First();

private:
    friend class GraphCompiler;
    friend class LayerBuilder;

    std::vector<std::string> sources;  ///< Empty for any state.
    std::string target;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
    float fade = 0.15f;
    bool inStep = false;
    bool restarts = false;
    bool isFirst = false;
};

/// One state machine. It starts in its first state. Of the transitions that are due, those from any state come
/// first, then the one declared first; a cross-fade may be interrupted by the next.
class LayerBuilder {
public:
    /// A state without a motion lets the layers below show.
    StateBuilder& State(std::string name, Motion motion = {});

    /// From states and groups.
    template <class... Names>
    TransitionBuilder& From(std::string_view source, const Names&... more) {
        TransitionBuilder& transition = FromAny();
        transition.sources = {std::string(source), std::string(more)...};
        return transition;
    }
    TransitionBuilder& FromAny();

    /// One instance of the behaviour watches all states of the group.
    LayerBuilder& Attach(std::string group, BehaviourMaker maker);

    /// Limits the layer to the bones of these names and all below them.
    LayerBuilder& Mask(std::vector<std::string> bones);
    /// The masked bones face as in this layer's clips, however the layers below turn their parents: a gun stays on
    /// target while the hips swing.
    LayerBuilder& KeepFacing();

private:
    friend class GraphBuilder;
    friend class GraphCompiler;

    std::string name;
    std::deque<StateBuilder> states;
    std::deque<TransitionBuilder> transitions;
    std::vector<std::pair<std::string, BehaviourMaker>> groupBehaviours;
    std::vector<std::string> mask;
    bool keepsFacing = false;
};

/// Describes an animator's graph. Make each graph once and share it.
///
///     GraphBuilder graph("Gull");
///     graph.Floats({"Effort"}).Bools({"Flying"});
///     LayerBuilder& body = graph.Layer("Body");
///     body.State("Perched", perched);
///     body.State("Aloft", Blend1D("Effort", {{0, glide}, {1, flap}})).With<PlayCry>();
///     body.From("Perched").To("Aloft").When(Is("Flying")).Fade(0.1f);
///     body.From("Aloft").To("Perched").When(Not("Flying"));
///     animator.SetGraph(graph.Build());
class GraphBuilder {
public:
    explicit GraphBuilder(std::string name) : name(std::move(name)) {}

    GraphBuilder& Floats(const std::vector<std::string>& names, float initial = 0);
    GraphBuilder& Ints(const std::vector<std::string>& names, int initial = 0);
    GraphBuilder& Bools(const std::vector<std::string>& names, bool initial = false);
    GraphBuilder& Triggers(const std::vector<std::string>& names);
    /// A float that trails a declared one by about `seconds`, for blends whose parameter is written in jumps.
    GraphBuilder& Trailing(std::string trailer, std::string leader, float seconds);

    /// The layer of that name, added on top at its first mention. Root motion comes from the lowest.
    LayerBuilder& Layer(std::string_view layerName);

    /// Throws when a state, group or parameter is used that was not declared.
    Graph Build() const;

private:
    friend class GraphCompiler;

    struct Parameter {
        std::string Name;
        float Initial = 0;
        bool IsTrigger = false;
        std::string Leader;
        float Lag = 0;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::deque<LayerBuilder> layers;
};

/// A graph that only plays one clip.
Graph GraphOf(Clip clip);

}  // namespace Engine
