/*
 * Collects the description of an animator graph through chained calls: motions, conditions,
 * states, transitions, layers and parameters. These calls only store what they are given, with
 * states, groups and parameters still referred to by name. Calls that add a state, transition or
 * layer return a reference to the new part, so the chain continues on that part.
 */
#include "engine/animation/graph_builder.h"

#include <algorithm>

namespace Engine {

// Children lie on a line at y = 0, which lets the two-dimensional weighting serve here too. With
// children at 0 and 4, a parameter of 1 gives them shares of 0.75 and 0.25.
Motion Blend1D(std::string parameter, std::vector<std::pair<float, Motion>> children) {
    Motion blend;
    blend.Parameters = {std::move(parameter)};
    for (auto& [place, child] : children) {
        blend.Places.emplace_back(place, 0);
        blend.Children.push_back(std::move(child));
    }
    return blend;
}

// The two parameter names are kept in the order x, y, matching the components of each place.
Motion Blend2D(std::string x, std::string y, std::vector<std::pair<Vec2, Motion>> children) {
    Motion blend;
    blend.Parameters = {std::move(x), std::move(y)};
    for (auto& [place, child] : children) {
        blend.Places.push_back(place);
        blend.Children.push_back(std::move(child));
    }
    return blend;
}

// Parameters are held as floats, so "set" means anything but 0, and a number such as 3 passes as
// well.
Condition Is(std::string parameter) { return Differs(std::move(parameter), 0); }
Condition Not(std::string parameter) { return Equals(std::move(parameter), 0); }
Condition Above(std::string parameter, float value) { return {std::move(parameter), Condition::Test::Above, value}; }
Condition Below(std::string parameter, float value) { return {std::move(parameter), Condition::Test::Below, value}; }

Condition Equals(std::string parameter, int value) {
    return {std::move(parameter), Condition::Test::Equals, static_cast<float>(value)};
}

Condition Differs(std::string parameter, int value) {
    return {std::move(parameter), Condition::Test::Differs, static_cast<float>(value)};
}

// May be called repeatedly; a state can belong to several groups.
StateBuilder& StateBuilder::In(std::string group) {
    groups.push_back(std::move(group));
    return *this;
}

// Kept apart from the parameter of `SpeedFrom`, so neither call overwrites the other.
StateBuilder& StateBuilder::Speed(float factor) {
    speed = factor;
    return *this;
}

StateBuilder& StateBuilder::SpeedFrom(std::string parameter) {
    speedParameter = std::move(parameter);
    return *this;
}

StateBuilder& StateBuilder::Solo() {
    isSolo = true;
    return *this;
}

StateBuilder& StateBuilder::Uninterruptible() {
    interruptible = false;
    return *this;
}

StateBuilder& StateBuilder::With(BehaviourMaker maker) {
    behaviours.push_back(std::move(maker));
    return *this;
}

TransitionBuilder& TransitionBuilder::To(std::string state) {
    target = std::move(state);
    return *this;
}

// Counted in passes, unlike `Fade`, which takes seconds.
TransitionBuilder& TransitionBuilder::After(float passes) {
    exitTime = passes;
    return *this;
}

TransitionBuilder& TransitionBuilder::Fade(float seconds) {
    fade = seconds;
    return *this;
}

TransitionBuilder& TransitionBuilder::InStep() {
    inStep = true;
    return *this;
}

TransitionBuilder& TransitionBuilder::Restarting() {
    restarts = true;
    return *this;
}

TransitionBuilder& TransitionBuilder::First() {
    isFirst = true;
    return *this;
}

// Adds a state on every call, even for a name already used; `GraphBuilder::Layer` in contrast
// looks the name up first.
StateBuilder& LayerBuilder::State(std::string stateName, Motion motion) {
    StateBuilder& state = states.emplace_back();
    state.name = std::move(stateName);
    state.motion = std::move(motion);
    return state;
}

TransitionBuilder& LayerBuilder::FromAny() { return transitions.emplace_back(); }

// Ties the behaviour to a group name, not to a state, so it can be attached before or after the
// states that join the group.
LayerBuilder& LayerBuilder::Attach(std::string group, BehaviourMaker maker) {
    groupBehaviours.emplace_back(std::move(group), std::move(maker));
    return *this;
}

LayerBuilder& LayerBuilder::Mask(std::vector<std::string> bones) {
    // Replaces an earlier mask, while `Attach` adds to what is there.
    mask = std::move(bones);
    return *this;
}

LayerBuilder& LayerBuilder::KeepFacing() {
    keepsFacing = true;
    return *this;
}

GraphBuilder& GraphBuilder::Floats(const std::vector<std::string>& names, float initial) {
    for (const std::string& each : names) parameters.push_back({each, initial});
    return *this;
}

GraphBuilder& GraphBuilder::Triggers(const std::vector<std::string>& names) {
    for (const std::string& each : names) parameters.push_back({.Name = each, .IsTrigger = true});
    return *this;
}

// Whole numbers share the float storage, and `Bools` passes through here too, so true starts as 1.
GraphBuilder& GraphBuilder::Ints(const std::vector<std::string>& names, int initial) {
    return Floats(names, static_cast<float>(initial));
}

GraphBuilder& GraphBuilder::Bools(const std::vector<std::string>& names, bool initial) { return Ints(names, initial); }

// A trailer is itself a parameter, declared by this call. The animator eases it towards its leader
// every frame, so a value set by hand soon drifts back.
GraphBuilder& GraphBuilder::Trailing(std::string trailer, std::string leader, float seconds) {
    parameters.push_back({.Name = std::move(trailer), .Leader = std::move(leader), .Lag = seconds});
    return *this;
}

LayerBuilder& GraphBuilder::Layer(std::string_view layerName) {
    // Asking for a known name returns that layer, so its description can be continued later. A new
    // name goes to the end, and the order matters: the animator takes root motion from the first
    // layer.
    const auto found = std::ranges::find(layers, layerName, &LayerBuilder::name);
    if (found != layers.end()) return *found;
    layers.emplace_back().name = layerName;
    return layers.back();
}

// The clip must not be null, as its name is read at once. It becomes the single state of a single
// layer, with no transitions, so the graph stays in it.
Graph GraphOf(Clip clip) {
    GraphBuilder graph(clip->Name);
    graph.Layer("Base").State(clip->Name, clip);
    return graph.Build();
}

}  // namespace Engine
