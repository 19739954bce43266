/*
 * Plays a graph of states on an object and turns the outcome into messages, root motion, a pose
 * and an IK pass. Whatever changes while the graph plays lives in a `Run`, which `Restart`
 * replaces whole, so parameters, layers and behaviours begin anew together. In `Animate`, trailers
 * move first, so that transitions are judged on fresh values, and layers advance only after their
 * transitions are taken. Behaviours and messages then run outside code that may switch the
 * animator off or swap its run, so `Drives` is asked again before the later steps.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/pose_mixer.h"

namespace Engine {

namespace {

// Exponential decay makes the result independent of how the time is cut into frames. With
// `dampTime` and `delta` both 0.2, exp(-1) is about 0.37, so going from 0 to 10 lands at about
// 6.3. A damp time of zero jumps to the target and avoids the division.
float Damped(float value, float target, float dampTime, float delta) {
    return dampTime > 0 ? Lerp(target, value, std::exp(-delta / dampTime)) : target;
}

}  // namespace

/// Everything that starts afresh with the graph.
struct Animator::Run {
    /// The state whose behaviours were last told of their entry, and where it stood when it was left.
    struct Announced {
        const AnimatorGraph::State* State = nullptr;
        StateInfo Info;
        // True from the start, so the first update announces the first state; `State` is still
        // null then, and no exit is told.
        bool WasLeft = true;
    };

    explicit Run(Graph source) : Source(std::move(source)), Values(Source->InitialValues) {
        for (const AnimatorGraph::Layer& layer : Source->Layers) Layers.emplace_back(*Source, layer, Values);
        // Behaviours belong to the run, and states refer to them by index into this list.
        for (const BehaviourMaker& make : Source->Behaviours) Behaviours.push_back(make());
        Told.resize(Layers.size());
    }

    const LayerPlayer* Layer(int index) const {
        return index >= 0 && index < std::ssize(Layers) ? &Layers[index] : nullptr;
    }

    void AdvanceTrailers(float seconds) {
        // Written in place and in order, so a trailer that follows an earlier trailer sees that
        // one's value of this frame.
        for (const auto& [parameter, leader, lag] : Source->Trailers) {
            Values[parameter] = Damped(Values[parameter], Values[leader], lag, seconds);
        }
    }

    void TakeTransitions() {
        // Triggers are used up only afterwards, so that one can move several layers.
        std::vector<const AnimatorGraph::Transition*> taken;
        for (std::size_t i = 0; i < Layers.size(); ++i) {
            const AnimatorGraph::Transition* due = Layers[i].DueTransition(Values);
            if (!due) continue;
            // Noted before `Take` changes the current state, because `OnStateExit` is told only
            // later, in `TellBehaviours`.
            Told[i].Info = Layers[i].Current().Info();
            Told[i].WasLeft = true;
            Layers[i].Take(*due, Values);
            taken.push_back(due);
        }
        for (const AnimatorGraph::Transition* transition : taken) {
            for (const AnimatorGraph::Check& check : transition->Checks) {
                // Only triggers are cleared, and only those a taken transition checked; the rest
                // stay set for later frames.
                if (Source->IsTrigger[check.Parameter]) Values[check.Parameter] = 0;
            }
        }
    }

    // On a change the order is exit, group entry, state entry, update, so a state gets its first
    // update in the frame it is entered. A transition from a state to itself tells exit and entry
    // but enters no group.
    void TellBehaviours(Animator& animator, int layer) {
        Announced& told = Told[layer];
        const AnimatorGraph::State& state = *Layers[layer].Current().State;
        const StateInfo info = Layers[layer].Current().Info();
        if (std::exchange(told.WasLeft, false)) {
            const AnimatorGraph::State* left = std::exchange(told.State, &state);
            if (left) Tell(animator, *left, &StateBehaviour::OnStateExit, told.Info, layer);
            for (const int behaviour : state.GroupBehaviours) {
                // A behaviour shared by both states has not been entered anew. Going from a state
                // with group behaviours {0} to one with {0, 1} calls `OnStateMachineEnter` on 1
                // alone.
                if (left && std::ranges::count(left->GroupBehaviours, behaviour) > 0) continue;
                Call(animator, [&] { Behaviours[behaviour]->OnStateMachineEnter(animator); });
            }
            Tell(animator, state, &StateBehaviour::OnStateEnter, info, layer);
        }
        Tell(animator, state, &StateBehaviour::OnStateUpdate, info, layer);
    }

    void Tell(Animator& animator, const AnimatorGraph::State& state,
              void (StateBehaviour::*hook)(Animator&, const StateInfo&, int), const StateInfo& info, int layer) {
        for (const std::vector<int>* list : {&state.GroupBehaviours, &state.Behaviours}) {
            for (const int behaviour : *list)
                Call(animator, [&] { (*Behaviours[behaviour].*hook)(animator, info, layer); });
        }
    }

    // The check comes before each single hook, so once a callback restarts the animator, the
    // remaining hooks of the old run stay silent.
    void Call(Animator& animator, const auto& hook) const {
        if (Drives(animator)) Guarded(animator, "a state behaviour", hook);
    }

    /// False once a callback has switched the animator off or restarted it.
    bool Drives(const Animator& animator) const { return animator.run.get() == this && animator.IsLive(); }

    // Must stay declared before `Values`, whose initialiser reads it.
    Graph Source;
    std::vector<float> Values;
    std::vector<LayerPlayer> Layers;
    std::vector<std::shared_ptr<StateBehaviour>> Behaviours;
    std::vector<Announced> Told;
};

Animator::Animator(Graph graph) { SetGraph(std::move(graph)); }

Animator::~Animator() = default;

void Animator::SetGraph(Graph value) {
    graph = std::move(value);
    Rebind();
}

void Animator::Rebind() {
    // The old mixer is kept until the next `Animate`, which hands it to its successor.
    needsBinding = true;
    humanoid.reset();
    Restart();
}

void Animator::Restart() {
    // `run` is null exactly when `graph` is; the parameter methods rely on this and test only
    // `graph`. The bone binding survives a plain restart.
    run = graph ? std::make_shared<Run>(graph) : nullptr;
    deltaPosition = velocity = kZero;
    deltaRotation = kNoRotation;
}

void Animator::OnDisable() {
    // Disabling only the component leaves the object active, and the run then keeps its place.
    if (!Host().IsActive()) Restart();
}

void Animator::SetFloat(AnimatorKey name, float value) {
    const int index = graph ? graph->FindParameter(name) : AnimatorGraph::kNone;
    // Infinities and NaN are dropped here, since damping and blending would carry them onwards.
    if (index != AnimatorGraph::kNone && std::isfinite(value)) run->Values[index] = value;
}

void Animator::SetFloat(AnimatorKey name, float value, float dampTime, float delta) {
    SetFloat(name, Damped(GetFloat(name), value, dampTime, delta));
}

float Animator::GetFloat(AnimatorKey name) const {
    const int index = graph ? graph->FindParameter(name) : AnimatorGraph::kNone;
    return index == AnimatorGraph::kNone ? 0 : run->Values[index];
}

StateInfo Animator::CurrentState(int layer) const {
    return run && run->Layer(layer) ? run->Layer(layer)->Current().Info() : StateInfo{};
}

Clip Animator::CurrentClip(int layer) const {
    const AnimatorGraph::BoundClip* main = run && run->Layer(layer) ? run->Layer(layer)->Current().MainClip() : nullptr;
    return main ? main->Source : nullptr;
}

bool Animator::IsInTransition(int layer) const { return run && run->Layer(layer) && run->Layer(layer)->IsFading(); }

Ref<Object> Animator::Bone(HumanBone bone) { return Skeleton().Bone(bone); }

const Humanoid& Animator::Skeleton() {
    // Built on first use and kept until `Rebind` clears it.
    if (!humanoid) humanoid.emplace(Host());
    return *humanoid;
}

void Animator::Animate(float seconds) {
    // This reference keeps the run, and the layers being looped over, alive even if a callback
    // replaces `run`.
    const std::shared_ptr<Run> current = run;
    if (!current || current->Layers.empty()) return;

    std::vector<std::string> events;
    current->AdvanceTrailers(seconds);
    current->TakeTransitions();
    // `Speed` scales the layers only; trailers and the velocity of root motion use the unscaled
    // time.
    for (LayerPlayer& layer : current->Layers) layer.Advance(seconds * Speed, current->Values, events);
    for (int layer = 0; layer < std::ssize(current->Layers); ++layer) current->TellBehaviours(*this, layer);
    for (const std::string& message : events) {
        if (current->Drives(*this)) Host().SendMessage(message);
    }

    // Only the first layer moves the object. The hook inside `MoveRoot` may stop the run as well,
    // hence the second check below.
    if (current->Drives(*this)) MoveRoot(current->Layers[0].Travel(), seconds);
    if (!current->Drives(*this)) return;
    // The new mixer is built while the old one still exists, so it can read from it.
    if (std::exchange(needsBinding, false)) mixer = std::make_unique<PoseMixer>(*graph, Host(), mixer.get());
    mixer->Apply(current->Layers);

    float lookAtShare = 1;
    // The shares multiply: two layers that leave 0.5 each give a look-at share of 0.25.
    for (const LayerPlayer& layer : current->Layers) lookAtShare *= layer.RoomForOthers();
    SolveInverseKinematics(lookAtShare);
}

void Animator::MoveRoot(const RootMotion& motion, float seconds) {
    // The offset is turned by the rotation from before this frame's yaw. All three deltas must be
    // set before the hook is sent, because `OnRootMotion` reads them.
    deltaPosition = Rotation() * (motion.Offset * Host().Scale());
    velocity = seconds > 0 ? deltaPosition / seconds : kZero;
    deltaRotation = Yaw(motion.Yaw);
    const bool takenOver = Hooks::SendRootMotion(Host());
    const bool moves = motion.Offset != kZero || motion.Yaw != 0;
    if (ApplyRootMotion && moves && !takenOver) Host().SetPose(Position() + deltaPosition, RootRotation());
}

void Animator::SolveInverseKinematics(float lookAtShare) {
    if (!Hooks::IsWanted(Host(), Hook::InverseKinematics)) return;
    // Cleared before the hook, so a request lasts one pass and has to be made again each frame.
    ik = {};
    Hooks::SendInverseKinematics(Host());
    // Clamped before scaling: a weight of 1.5 at a share of 0.5 becomes 0.5, not 0.75.
    ik.LookAt.Weight = Clamp01(ik.LookAt.Weight) * lookAtShare;
    const auto isAsked = [](const IkTarget& limb) { return limb.PositionWeight > 0 || limb.RotationWeight > 0; };
    if (ik.LookAt.Weight > 0 || std::ranges::any_of(ik.Limbs, isAsked)) Skeleton().Solve(ik, Rotation());
}

}  // namespace Engine
