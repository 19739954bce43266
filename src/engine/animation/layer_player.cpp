/*
 * Plays one layer's state machine as a list of states, oldest first, in which the newest fades in
 * over those before it. DueTransition only looks for a transition, and Take enters its target.
 * Advance moves the fades and phases and gathers events; Travel and RoomForOthers then read the
 * weights and the step that it left behind. A phase counts passes of the state and runs on past 1,
 * or below 0 when playing backwards.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>

namespace Engine {

namespace {

using Playing = LayerPlayer::Playing;

bool Holds(const AnimatorGraph::Check& check, std::span<const float> values) {
    const float value = values[check.Parameter];
    switch (check.Comparison) {
        case Condition::Test::Above: return value > check.Value;
        case Condition::Test::Below: return value < check.Value;
        case Condition::Test::Equals: return value == check.Value;
        case Condition::Test::Differs: return value != check.Value;
    }
    return false;
}

bool Loops(const Playing& state) { return !state.Mix.empty() && state.MainClip()->Source->Loops; }

bool HasReached(const Playing& state, float exitTime) {
    const double now = state.Backwards ? 1 - state.Phase : state.Phase;
    // Outside a loop, and for times beyond the first pass, the time stays reached once it has been
    // passed.
    if (!Loops(state) || exitTime > 1) return now >= exitTime;
    const double before = state.Backwards ? 1 - state.PreviousPhase : state.PreviousPhase;
    // True just for the step that crosses the exit time. With 0.75, a step from 1.7 to 1.8 crosses
    // it, and the next one to 1.9 does not.
    return std::floor(now - exitTime) > std::floor(before - exitTime);
}

float SpeedOf(const AnimatorGraph::State& state, std::span<const float> values) {
    return state.Speed * (state.SpeedParameter == AnimatorGraph::kNone ? 1 : values[state.SpeedParameter]);
}

/// The last step's two ends, a loop's shifted near zero where a float is still exact enough.
std::pair<float, float> LastStep(const Playing& state, const AnimationClip& clip) {
    // Both ends move by the same whole number, so a step over the seam stays in one piece: 1000.9
    // to 1001.1 becomes 0.9 to 1.1.
    const double shift = clip.Loops ? std::floor(state.PreviousPhase) : 0;
    return {static_cast<float>(state.PreviousPhase - shift), static_cast<float>(state.Phase - shift)};
}

}  // namespace

StateInfo Playing::Info() const { return {State->Name, static_cast<float>(Phase), Length}; }

const AnimatorGraph::BoundClip* Playing::MainClip() const {
    return Mix.empty() ? nullptr : std::ranges::max_element(Mix, {}, &AnimatorGraph::WeightedClip::Weight)->Bound;
}

// Keeps pointers to the graph and the layer, so both must outlive the player.
LayerPlayer::LayerPlayer(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer, std::span<const float> values)
    : graph(&graph), layer(&layer) {
    Enter(0, 0, 0, values);
}

const AnimatorGraph::Transition* LayerPlayer::DueTransition(std::span<const float> values) const {
    for (const AnimatorGraph::Transition& transition : Current().State->Transitions) {
        if (!std::ranges::all_of(transition.Checks, [&](const auto& check) { return Holds(check, values); })) continue;
        if (!transition.ExitTime || HasReached(Current(), *transition.ExitTime)) return &transition;
    }
    return nullptr;
}

void LayerPlayer::Take(const AnimatorGraph::Transition& transition, std::span<const float> values) {
    // Keeps the part within the pass: 3.25 enters at 0.25.
    const double phase = transition.InStep ? Current().Phase - std::floor(Current().Phase) : 0;
    // Nobody has seen the first state yet, so there is nothing to fade from.
    Enter(transition.To, phase, hasAdvanced ? transition.Fade : 0, values);
}

void LayerPlayer::Enter(int state, double phase, float fade, std::span<const float> values) {
    if (fade <= 0) playing.clear();
    Playing& entered = playing.emplace_back();
    entered.State = &layer->States[state];
    entered.Backwards = SpeedOf(*entered.State, values) < 0;
    // Equal phases make an empty step, so a loop's exit time cannot be due before the first
    // advance.
    entered.Phase = entered.PreviousPhase = entered.Backwards ? 1 - phase : phase;
    entered.FadeLeft = entered.FadeLength = fade;
    Reweigh(entered, values);
}

// Clips of 1 and 3 seconds at half weight each give 2/3 of a pass per second, so a length of 1.5.
// A state without clips gets a length of 1, so at speed 1 its exit time counts seconds.
void LayerPlayer::Reweigh(Playing& state, std::span<const float> values) const {
    state.Mix.clear();
    graph->Weigh(state.State->Root, values, 1, state.Mix);
    // Blending the rates keeps a long idle loop from dragging out the first steps of a walk.
    float passesPerSecond = 0;
    for (const auto& [bound, weight] : state.Mix) passesPerSecond += weight / bound->Source->Length;
    state.Length = passesPerSecond > 0 ? 1 / passesPerSecond : 1;
}

void LayerPlayer::Advance(float seconds, std::span<const float> values, std::vector<std::string>& events) {
    hasAdvanced = true;
    // Comes first, so that states which have faded out raise no more events. Fades run forward
    // even when time runs backwards.
    AdvanceFades(std::abs(seconds));
    for (Playing& state : playing) {
        if (!state.State->Root.Children.empty()) Reweigh(state, values);
        const float passes = seconds * SpeedOf(*state.State, values) / state.Length;
        if (passes != 0 && (passes < 0) != state.Backwards) {
            state.Backwards = passes < 0;
            // A finished clip turns round at once, however long it has stood at its end.
            if (!Loops(state)) state.Phase = Clamp(state.Phase, 0, 1);
        }
        // Taken after the clamp above, so that the jump back to the clip's end counts neither as
        // travel nor as events.
        state.PreviousPhase = state.Phase;
        state.Phase += passes;
        if (const AnimatorGraph::BoundClip* main = state.MainClip()) {
            main->Source->CollectEvents(state.PreviousPhase, state.Phase, events);
        }
    }
}

// Works from the newest state back, each taking its part of what the newer ones leave. With two
// fades halfway, the weights are 0.5, 0.25 and, for the oldest, 0.25. A state whose fade is over
// takes the whole rest, and those before it are removed.
void LayerPlayer::AdvanceFades(float seconds) {
    float rest = 1;
    for (auto state = playing.rbegin(); state != playing.rend(); ++state) {
        state->FadeLeft -= seconds;
        if (state->FadeLeft <= 0) {
            state->Weight = rest;
            // The base of the next reverse iterator points at this very state, so it survives.
            // Erasing invalidates the iterators, hence the return.
            playing.erase(playing.begin(), std::next(state).base());
            return;
        }
        state->Weight = rest * SmoothStep(1, 0, state->FadeLeft / state->FadeLength);
        rest -= state->Weight;
    }
}

RootMotion LayerPlayer::Travel() const {
    RootMotion travel;
    for (const Playing& state : playing) {
        for (const auto& [bound, weight] : state.Mix) {
            const auto [from, to] = LastStep(state, *bound->Source);
            const RootMotion motion = bound->Source->RootMotionBetween(from, to);
            travel.Offset += motion.Offset * weight * state.Weight;
            travel.Yaw += motion.Yaw * weight * state.Weight;
        }
    }
    return travel;
}

float LayerPlayer::RoomForOthers() const {
    float share = 1;
    // A solo state that has faded in to 0.3 leaves 0.7.
    for (const Playing& state : playing) share -= state.State->IsSolo ? state.Weight : 0;
    return share;
}

}  // namespace Engine
