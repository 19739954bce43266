#pragma once

#include "engine/animation/animator.h"
#include "game/character/hit_entity.h"

namespace Game {

class RagdollStatus;

enum class RagdollState { Animated, Ragdolled, BlendToAnim };

/// On the hips of a ragdoll that nobody will get up from any more.
class RagdollMark : public Component {};

class RagdollWakeUper;

/// On the ragdoll's animated root: lays the blend from the limp pose into the animator's own pass, so that whatever
/// looks at the body later in the frame, as the camera does, sees it as it will be drawn.
class RagdollBlendPass : public Component {
public:
    Ref<RagdollWakeUper> Owner;

private:
    void OnInverseKinematics() override;
};

/// Rides on a living ragdoll's hips. Once the body is at rest, it blends it into a get-up clip and then puts the
/// character that it stood in for back in its place.
class RagdollWakeUper : public Component {
public:
    /// Objects with this tag are no bones, and are left out of the blend.
    static constexpr auto kUntweakable = "Untweakable";

    /// He is kept out of walls and the ground as he stands up before the camera looks at him.
    RagdollWakeUper() { RunFirstIn(Hook::AfterAnimation); }

    float BlendTime = 0.5f;                   ///< Seconds from the limp pose to the clip's.
    LayerMask RayLayerMask;                   ///< What he can get up on.
    Graph WakeUpAnimController;               ///< With the bools "GetUpFromBack" and "GetUpFromChest".
    float WakeUpFromChestAnimLength = 0;      ///< Seconds of the clip that are left after the blend.
    float WakeUpFromBackAnimationLength = 0;  ///< The same.
    RagdollState CurrentState = RagdollState::Ragdolled;

    /// The ragdoll's own, or else one from the pool of `prefab`.
    static RagdollWakeUper& AttachTo(Object& hips, Template prefab);
    static void SetupRagdollMark(Object& object) { object.GetOrAdd<RagdollMark>(); }

    void Init(Object& rootObject, float maxHp, float currentHp, const Defence& newDefence, Faction newFaction);
    /// True starts a limp body getting up; false drops one that is getting up.
    void SetRagdollWakeUpStatus(bool wakeUp);
    /// Helps a hero who has been unable to come to rest for too long.
    void TryWakeup();
    void OnHealthChange(float damage);
    void Drowning(float waterHeight);
    /// Ends the episode: the owner stands up, or the ragdoll stays as his corpse. `instantly` puts him at the hips.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly);

    bool IsPlayer() const;
    Ref<HitEntity> OriginHitEntity() const { return mainHitEntity; }
    /// Once the animator has posed him, while he blends into the clip.
    void BlendIntoClip();

private:
    struct BodyPart {
        Ref<Object> Transform;
        Vec3 StoredPosition;
        Quat StoredRotation;
    };

    void OnAfterAnimation() override;

    void CollectBodyParts(const Object& parent);
    void StartGettingUp();
    void GoLimp();
    void SetKinematic(bool kinematic);
    void BringRootToBody();
    void AlignRoot();
    float GroundHeightUnder(Vec3 point, float nothingThere) const;
    void KeepOffWalls();
    void KeepOutOfSolids();
    void BlendFromStoredPose(float amount);
    Routine StandUpLater();
    void PushHeavyThingsAway();
    void StraightenLimbs();
    void ReleaseOwner(HitEntity& owner);
    void LeaveCorpse(HitEntity& owner, bool callOnDieEvent);
    Object& Bone(HumanBone bone) const { return *anim->Bone(bone); }
    Vec3 Between(HumanBone a, HumanBone b) const { return (Bone(a).Position() + Bone(b).Position()) / 2.0f; }

    Ref<HitEntity> mainHitEntity;  ///< Empty between episodes.
    Ref<RagdollStatus> rdStatus;
    Ref<Animator> anim;
    Ref<Object> rootTransform;
    std::vector<BodyPart> bodyParts;  ///< Parents first.
    Vec3 rdHipPosition, rdHeadPosition, rdFeetPosition;
    Vec3 keptOut;  ///< What has moved him out of walls and the ground, given back a little each frame.
    bool rootIsAligned = false;
    bool standingUp = false;  ///< Animated, but not yet handed back to his owner.
    float rdEndTime = -100;
    float currentReplaceTime = 0;
    float knockdownTime = 0;
    float resistTime = 0;
};

}  // namespace Game
