#pragma once

#include <deque>

#include "engine/navigation/nav_agent.h"
#include "game/character/attack_state.h"
#include "game/core/slow_update_proc.h"
#include "game/population/npc/base_controller_npc.h"
#include "game/population/smart/smart_humanoid_animation_controller.h"

namespace Game {

class BaseStatusNPC;
class HitEntity;
class NPCSensor;
class SmartHumanoidWeaponController;

/// Which of the three obstacle triggers around a smart NPC reports.
enum class HumanoidSensorType { Front, Right, Left };

/// The brain of an NPC who fights or flees. It keeps lists of whom it has met, picks the nearest foe twice a second,
/// and every frame aims, attacks and steers his body after it; with nobody left it searches a while and lets him
/// calm down.
class SmartHumanoidController : public BaseControllerNPC {
public:
    static constexpr float TargetHeightOffset = 1.4f;  ///< Metres above the ground where he looks.
    static constexpr float LerpMult = 2;
    static constexpr float RunOutSpeedCounter = 2.5f;
    static constexpr float TargetCornersError = 1;  ///< Metres from a point at which he has reached it.
    static constexpr float AimDelay = 2;            ///< Seconds that he keeps aiming after he stops.
    static constexpr float StrafeTime = 1;          ///< Seconds of sidestepping after a friend was in the way.
    static constexpr float BackToTargetSearchingTime = 0.5f;
    static constexpr float BackToDummyTime = 3;                 ///< Seconds of searching before he calms down.
    static constexpr float EvadeTime = 1, RunOutEvadeTime = 5;  ///< Seconds that an evasion lasts.
    static constexpr float AirAttackDistanceCounter = 2;
    static constexpr float SlowUpdatePeriod = 0.5f;
    static constexpr float FlyingCheckHigh = 1;  ///< Metres above the ground from which a target flies.

    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Agressive;
    float WalkSpeed = 0.5f, RunSpeed = 1;  ///< Of the "Forward" parameter.
    float SprintDurationTime = 2;          ///< Seconds.
    float RangeAttackDistance = 15, MeleeWeaponDistance = 2, MeleeAttackDistance = 3.4f;  ///< Metres.
    bool IsFCKingManiac = false;  ///< Attacks anyone who is not his friend.
    bool VehiclesAsTargets = false;
    Ref<SmartHumanoidAnimationController> AnimationController;
    Ref<SmartHumanoidWeaponController> WeaponController;
    Ref<Collider> AutoAimTrigger;
    Ref<Engine::NavAgent> NavMeshAgent;
    float BackToTargetSearching = 0;
    bool changeOnDummy = false;
    float SearchingStartTime = 0;

    void Init(BaseNPC& npc) override;
    void DeInit() override;

    void AddPersonalTarget(Ref<HitEntity> target);
    void AddTarget(Ref<HitEntity> target, bool secondary);
    void RemoveTarget(Ref<HitEntity> target, bool keepPlayer);
    void InitBackToDummyLogic();
    void UpdateSensorInfo(HumanoidSensorType sensor);
    void DropSensorStatus() { frontBlocked = rightBlocked = leftBlocked = false; }
    float FollowDistance() const { return attackDistance - 2; }

    ActionState CurrentActionState() const { return currentActionState; }
    Ref<HitEntity> EnemyTarget() const { return enemyTarget; }
    const std::vector<Ref<HitEntity>>& PersonalTargets() const { return personalTargets; }
    const std::vector<Ref<HitEntity>>& TargetsInSight() const { return targetInSightSensor; }
    bool IsAttacking() const { return attackEnemy; }
    /// What the last frame asked of the body.
    float MoveSpeed() const { return moveSpeed; }

private:
    /// A moving average of the last directions, which keeps his course from jittering.
    class DirectionFilter {
    public:
        Vec3 Add(Vec3 direction);
        void Reset() { samples.clear(); }

    private:
        static constexpr std::size_t kSamples = 10;
        std::deque<Vec2> samples;
    };

    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnFrame() override;

    // smart_humanoid_targets.cpp
    bool PersonalTargetValid(const Ref<HitEntity>& target) const;
    bool SensorTargetValid(const Ref<HitEntity>& target) const;
    Ref<HitEntity> FindNearesEnemyTarget(float& range);
    bool ChooseFrom(std::vector<Ref<HitEntity>>& list, int tier, Ref<HitEntity>& best, float& range);
    void ForgetEverywhere(const Ref<HitEntity>& target);
    bool TargetInSightLine(const HitEntity& target) const;
    bool IsPartOfMe(const HitEntity& target) const;
    float SightReach() const;

    void SlowUpdate();
    void UpdateEnemyState(float squaredRange);
    void SwitchOnComfortWeapon(float distance);
    void RunAwayFromTarget(const HitEntity& target);
    void UpdateEnemyLostState();
    void SearchForTarget();
    void ResetSearchTimer(Ref<HitEntity>) { BackToTargetSearching = BackToTargetSearchingTime; }
    void AggroOnHitEvent(Ref<HitEntity> attacker) { AddPersonalTarget(attacker); }
    void DropGunOnDeath();
    bool FollowPathTo(Vec3 destination);

    void AttackStep();
    void MoveStep();
    Vec3 CalculateMoveVectorWithObstaclesAvoid(Vec3 direction, bool countDown, float evadeTime);

    Ref<BaseStatusNPC> currentStatus;
    Ref<Object> rootTransform;
    ActionState currentActionState = ActionState::None;
    bool attackEnemy = false;
    bool moveToDestination = false;
    Ref<HitEntity> enemyTarget;
    float rangeToNearestTarget = 0;  ///< Squared metres.
    DirectionFilter velocityFilter;
    float moveSpeed = 1, smoothedSpeed = 0;
    SmartHumanoidAnimationController::Input input;
    float startRunTime = 0;
    Vec3 enemyTargetPosition;
    float attackDistance = 0;
    bool previousAim = false, smoothAim = false;
    float lastAimTime = 0;
    AttackState currentAttackState;
    float strafeTimer = 0;
    bool frontBlocked = false, rightBlocked = false, leftBlocked = false;
    Vec3 stashedMoveVector;
    float evadeTimer = 0;
    LayerMask bigDynamicLM{Layer::BigDynamic}, smallDynamicLM{Layer::SmallDynamic};
    bool hasPath = false;
    Ref<NPCSensor> sight;
    SlowUpdateProc slowUpdateProc{this, &SmartHumanoidController::SlowUpdate, SlowUpdatePeriod};

    std::vector<Ref<HitEntity>> personalTargets, targetInSightSensor, secondaryTargetInSightSensor;
    std::vector<Ref<HitEntity>> personalTargetsToAttack, targetsToAttack, secondaryTargetsToAttack;
    std::function<bool(const Ref<HitEntity>&)> personaltargetsToAttackPredicate, targetsToAttackPredicate;
};

}  // namespace Game
