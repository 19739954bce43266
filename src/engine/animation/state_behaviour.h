#pragma once

#include <string_view>

namespace Engine {

class Animator;

/// Where a layer of an animator stands.
struct StateInfo {
    bool IsName(std::string_view name) const { return Name == name; }

    std::string_view Name;
    float NormalizedTime = 0;  ///< Passes played so far; it grows past 1.
    float Length = 0;          ///< Seconds of one pass at normal speed.
};

/// Code attached to a state, or to every state of a group. Each animator makes its own instance.
/// A state is entered, and its predecessor left, when the cross-fade begins.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& animator, const StateInfo& state, int layer) {}
    /// Every frame in the state, the first one too.
    virtual void OnStateUpdate(Animator& animator, const StateInfo& state, int layer) {}
    virtual void OnStateExit(Animator& animator, const StateInfo& state, int layer) {}
    /// For a group's behaviour: one of its states is about to be entered from outside the group.
    virtual void OnStateMachineEnter(Animator& animator) {}
};

}  // namespace Engine
