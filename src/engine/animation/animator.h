#pragma once

#include <optional>

#include "engine/animation/animated.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_key.h"
#include "engine/animation/humanoid.h"
#include "engine/animation/state_behaviour.h"

namespace Engine {

class PoseMixer;
struct AnimatorGraph;
using Graph = std::shared_ptr<const AnimatorGraph>;

/// Poses the objects below its own from a graph of states (see `GraphBuilder`).
///
/// Each frame: transitions, state behaviours, clip events (as `OnMessage`), root motion, the pose, the IK pass.
/// Disabled, it keeps its place and leaves the bones alone. Deactivating its object starts it afresh.
class Animator : public Animated {
public:
    explicit Animator(Graph graph = {});
    ~Animator() override;

    /// Without a component that has `OnRootMotion`: whether root motion moves the object.
    bool ApplyRootMotion = true;

    const Graph& GetGraph() const { return graph; }
    /// Starts afresh with another graph, or none.
    void SetGraph(Graph value);
    /// Starts afresh (first states, initial parameters) and looks for the bones again.
    void Rebind();
    /// Has a graph and an active object.
    bool IsInitialized() const { return graph && Host().IsActive(); }

    // Parameters. Writing an unknown one does nothing, and it reads as 0.

    void SetFloat(AnimatorKey name, float value);
    /// Eases towards `value`, covering about two thirds of the way in `dampTime` seconds.
    void SetFloat(AnimatorKey name, float value, float dampTime, float delta);
    void SetInteger(AnimatorKey name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(AnimatorKey name, bool value) { SetInteger(name, value); }
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorKey name) { SetBool(name, true); }
    void ResetTrigger(AnimatorKey name) { SetBool(name, false); }
    float GetFloat(AnimatorKey name) const;
    int GetInteger(AnimatorKey name) const { return RoundToInt(GetFloat(name)); }
    bool GetBool(AnimatorKey name) const { return GetFloat(name) != 0; }

    /// During a cross-fade, the state being entered. Nameless without a graph.
    StateInfo CurrentState(int layer = 0) const;
    /// The heaviest clip of the current state; null when it has none.
    Clip CurrentClip(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    // This frame's root motion, in world space; for `OnRootMotion`.

    Vec3 DeltaPosition() const { return deltaPosition; }
    Vec3 Velocity() const { return velocity; }
    /// The object's present rotation, turned on by the root motion.
    Quat RootRotation() const { return Rotation() * deltaRotation; }

    /// For `OnInverseKinematics`; it is blank at the start of every pass.
    ///
    ///     animator->Ik()[IkGoal::LeftHand].Follow(*grip, 1);
    IkRequest& Ik() { return ik; }
    void SetLookAtPosition(Vec3 point) { ik.LookAtPosition = point; }
    void SetLookAtWeight(float weight, float body = 0, float head = 1, float eyes = 0, float clamp = 0.5f) {
        ik.LookAt = {weight, body, head, eyes, clamp};
    }
    /// Empty when the skeleton lacks it.
    Ref<Object> Bone(HumanBone bone);

private:
    struct Run;

    void OnDisable() override;
    void Animate(float seconds) override;

    void Restart();
    void MoveRoot(const RootMotion& motion, float seconds);
    void SolveInverseKinematics(float lookAtShare);
    const Humanoid& Skeleton();

    Graph graph;
    std::shared_ptr<Run> run;  ///< Shared with `Animate`, whose callbacks may replace it.
    std::unique_ptr<PoseMixer> mixer;
    bool needsBinding = true;
    std::optional<Humanoid> humanoid;
    IkRequest ik;
    Vec3 deltaPosition;
    Vec3 velocity;
    Quat deltaRotation;
};

}  // namespace Engine
