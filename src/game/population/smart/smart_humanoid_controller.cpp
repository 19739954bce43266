/*
 * Decides whom an NPC fights or flees, and turns that into a course, a speed and an attack.
 * SlowUpdate picks the foe at intervals and sets the flags, path and speed; OnFrame acts on them
 * every frame, attacking first and moving second, and hands one Input to the animation controller.
 * When the foe is gone he runs to the last known spot, and may then search and be passed to his
 * quiet controller. Init subscribes to the events of his status, and DeInit must undo that and
 * clear the state, since the same brain later serves other NPCs.
 */
#include "game/population/smart/smart_humanoid_controller.h"

#include "engine/physics/physics.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/session/game_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/economy/pickups/pick_up_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/npc/specific_npc_links.h"
#include "game/population/smart/npc_sensors.h"
#include "game/population/smart/smart_humanoid_weapon_controller.h"

namespace Game {
namespace {

constexpr float kSearchRadius = 1;     ///< Metres around him where he looks for a lost foe.
constexpr float kGroundProbe = 0.01f;  ///< Metres above a target where the ray to its ground starts.
constexpr float kAimDelay = SmartHumanoidController::AimDelay;
// Small enough that he barely walks, yet not zero, because the body takes its turn from the
// direction of the course.
constexpr float kTurnOnTheSpot = 0.01f;  ///< The speed asked for while he only turns to face a foe.
constexpr Vec3 kCapsuleCentre{0, 0.85f, 0};

// In a world without a sector manager every place counts as active, so a fleeing NPC never gets
// far enough away to forget his foe.
bool IsInActiveSector(Vec3 position) {
    const Ref<SectorManager> sectors = SectorManager::InstanceIfAny();
    return !sectors || sectors->IsInActiveSector(position);
}

}  // namespace

// Drops height, keeps at most the last ten samples and returns a direction of length one. Samples
// are not normalised first, so longer ones weigh more: (0, 3) and (1, 0) average to (0.5, 1.5),
// which becomes about (0.32, 0.95).
Vec3 SmartHumanoidController::DirectionFilter::Add(Vec3 direction) {
    samples.push_back(XZ(direction));
    if (samples.size() > kSamples) samples.pop_front();
    Vec2 sum{};
    for (const Vec2& sample : samples) sum += sample;
    return Normalized(FromXZ(sum / static_cast<float>(samples.size())));
}

void SmartHumanoidController::OnCreate() {
    sight = GetInChildren<NPCSensor>(Inactive::Include);
    velocityFilter.Reset();
    personaltargetsToAttackPredicate = [this](const Ref<HitEntity>& target) { return PersonalTargetValid(target); };
    targetsToAttackPredicate = [this](const Ref<HitEntity>& target) { return SensorTargetValid(target); };
}

// The status events are bound here and must be released in DeInit with the same handlers. The body
// and weapons are initialised before the weapon list is read for its range.
void SmartHumanoidController::Init(BaseNPC& npc) {
    BaseControllerNPC::Init(npc);
    // An NPC with links of his own overrides the temperament and sprint time set on the brain.
    if (const Ref<SpecificNPCLinks> links = npc.SpecificNpcLinks) {
        NPCActionType = links->SmartActionType;
        SprintDurationTime = links->SmartSprintTime;
    }
    currentStatus = npc.StatusNpc;
    if (currentStatus) {
        currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::AggroOnHitEvent);
        currentStatus->DiedEvent.Add(this, &SmartHumanoidController::DropGunOnDeath);
    }
    rootTransform = npc.Host();
    if (AnimationController) AnimationController->Init(npc);
    if (WeaponController) WeaponController->Init(npc);

    attackDistance = MeleeAttackDistance;
    SwitchOnComfortWeapon(RangeAttackDistance);
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(true);
    if (NavMeshAgent) NavMeshAgent->SetEnabled(true);
    if (WeaponController) {
        // If he carries several guns, the last one in the list sets the range.
        for (const Ref<Weapon>& weapon : WeaponController->Weapons) {
            if (const auto* gun = dynamic_cast<RangedWeapon*>(weapon.Get()))
                RangeAttackDistance = gun->RangedFireDistanceNPC;
        }
    }
    if (npc.RootModel) {
        if (const auto capsule = npc.RootModel->Get<CapsuleCollider>()) capsule->SetCenter(kCapsuleCentre);
        npc.RootModel->SetLocalRotation(kNoRotation);
    }
    // The speed and direction averages start afresh, so the last NPC's course doesn't leak into
    // this one's first steps.
    currentActionState = ActionState::None;
    smoothedSpeed = 0;
    velocityFilter.Reset();
}

// Handlers come off first, while currentStatus still points at the status they were added to.
void SmartHumanoidController::DeInit() {
    if (currentStatus) {
        // This handler was added only by InitBackToDummyLogic, so changeOnDummy must be read
        // before it is cleared below.
        if (changeOnDummy) currentStatus->OnHitEvent.Remove(this, &SmartHumanoidController::ResetSearchTimer);
        currentStatus->OnHitEvent.Remove(this, &SmartHumanoidController::AggroOnHitEvent);
        currentStatus->DiedEvent.Remove(this, &SmartHumanoidController::DropGunOnDeath);
    }
    BackToTargetSearching = 0;
    changeOnDummy = false;
    currentStatus = nullptr;
    rootTransform = nullptr;
    previousAim = false;
    stashedMoveVector = kZero;
    evadeTimer = 0;
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    // A pooled brain must not bring the last NPC's grudges, or his madness, to the next one.
    personalTargets.clear();
    if (const Template prefab = Template::Of(Host()))
        IsFCKingManiac = prefab.Get<SmartHumanoidController>()->IsFCKingManiac;
    SearchingStartTime = 0;
    enemyTarget = nullptr;
    attackEnemy = moveToDestination = hasPath = false;
    currentActionState = ActionState::None;
    if (AnimationController) AnimationController->DeInit();
    if (WeaponController) WeaponController->DeInit();
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(false);
    if (NavMeshAgent) {
        // The path is dropped while the agent is still enabled.
        NavMeshAgent->ClearPath();
        NavMeshAgent->SetEnabled(false);
    }
    BaseControllerNPC::DeInit();
}

// Lets him calm down once he has no foe. The changeOnDummy check keeps a second call from adding
// the handler twice; each hit then restarts the countdown.
void SmartHumanoidController::InitBackToDummyLogic() {
    if (!IsInited || changeOnDummy || !currentStatus) return;
    currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::ResetSearchTimer);
    changeOnDummy = true;
    BackToTargetSearching = BackToTargetSearchingTime;
}

// Only raises flags. MoveStep lowers all three after using them, so a trigger must report again
// for the way to stay blocked.
void SmartHumanoidController::UpdateSensorInfo(HumanoidSensorType sensor) {
    switch (sensor) {
        case HumanoidSensorType::Front: frontBlocked = true; break;
        case HumanoidSensorType::Right: rightBlocked = true; break;
        case HumanoidSensorType::Left: leftBlocked = true; break;
    }
}

// The attack and move flags are rebuilt from nothing at each update, so a branch that doesn't set
// them stops him.
void SmartHumanoidController::SlowUpdate() {
    if (!IsInited || !currentStatus) return;
    enemyTarget = FindNearesEnemyTarget(rangeToNearestTarget);
    attackEnemy = moveToDestination = false;
    if (enemyTarget) {
        constexpr float kBraveHealthShare = 0.3f;
        // Refilled while a foe is known. With a physics step of 0.02 seconds, 0.5 would last about
        // 25 updates, or some 12 seconds at two updates a second.
        BackToTargetSearching = BackToTargetSearchingTime;
        switch (NPCActionType) {
            case ActionType::Agressive: UpdateEnemyState(rangeToNearestTarget); break;
            case ActionType::Neutral:
                // With a maximum of 100 he fights at 31 and runs at 30 or less.
                if (currentStatus->Health.Current > kBraveHealthShare * currentStatus->Health.Max) {
                    UpdateEnemyState(rangeToNearestTarget);
                } else {
                    RunAwayFromTarget(*enemyTarget);
                }
                break;
            case ActionType::Coward: RunAwayFromTarget(*enemyTarget); break;
        }
        return;
    }
    if (changeOnDummy && BackToTargetSearching <= 0) {
        SearchForTarget();
        // The search may have handed him to another controller, after which this brain must not
        // touch its state.
        if (!IsInited) return;
    } else if (BackToTargetSearching > 0) {
        // Falls by one physics step at each of these updates, not by their period.
        BackToTargetSearching -= Time::kPhysicsStep;
    }
    if (currentActionState == ActionState::Enemy) {
        UpdateEnemyLostState();
    } else {
        currentActionState = ActionState::None;
    }
}

// The agent is asked for a path only while it stands on the mesh. MoveStep follows the path only
// if hasPath was left true here.
bool SmartHumanoidController::FollowPathTo(Vec3 destination) {
    hasPath = NavMeshAgent && NavMeshAgent->IsOnMesh() && NavMeshAgent->SetDestination(destination);
    return hasPath;
}

// Works out where the foe stands or hovers, then chases him, picks a weapon and decides whether to
// strike, in that order, because the weapon choice can change attackDistance before it is tested.
void SmartHumanoidController::UpdateEnemyState(float squaredRange) {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    const Ref<Game::AnimationController> heroMotion = players ? players->DefaulAnimationController : nullptr;
    const LayerMask obstacles = heroMotion ? heroMotion->ObstaclesLayerMask : AnimationController->GroundLayerMask;
    const Vec3 targetPosition = enemyTarget->Position();
    // The ray starts just above the target's position, so one standing exactly on the ground still
    // finds it. If nothing is hit, the target's own position is used, his height becomes 0 and he
    // doesn't count as flying.
    const auto ground = Physics::Raycast(targetPosition + kUp * kGroundProbe, kDown, kInfinity, obstacles);
    enemyTargetPosition = ground ? ground->Point : targetPosition;
    const float height2 = SqrLength(targetPosition - enemyTargetPosition);
    const bool flies = height2 >= FlyingCheckHigh * FlyingCheckHigh;

    if (WeaponController && WeaponController->CurrentWeapon() &&
        WeaponController->CurrentArchetype() == WeaponArchetype::Ranged) {
        // Set from the base range each time, so the doubling for a flying target never piles up:
        // 15 metres becomes 30, and 15 again once he lands.
        attackDistance = RangeAttackDistance * (flies ? AirAttackDistanceCounter : 1);
    }
    // He runs below a flying target only if its height is within reach. With a reach of 30, one 20
    // metres up passes, as 400 <= 900.
    if ((!flies || height2 <= attackDistance * attackDistance) && FollowPathTo(enemyTargetPosition)) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
    } else {
        moveToDestination = false;
    }

    // Measured to the edge of the target's bounds, since the centre of something large may be far
    // off while its side is at arm's length.
    const Vec3 closest =
        enemyTarget->MainCollider ? enemyTarget->MainCollider->ClosestPointOnBounds(Position()) : targetPosition;
    SwitchOnComfortWeapon(Distance(Position(), closest));

    // Both sides are squared metres. Being in range is not enough; he must also see the target.
    if (attackDistance * attackDistance > squaredRange && TargetInSightLine(*enemyTarget)) {
        // When the next corner is within a metre of the destination he is on the last leg of the
        // path, with no more bends to go round. Having no agent counts as being there.
        const bool nearPathEnd =
            !NavMeshAgent || SqrLength(NavMeshAgent->SteeringTarget() - NavMeshAgent->Destination()) < 1;
        attackEnemy = flies || nearPathEnd;
        // He stops 2 metres inside his reach. With a reach of 15 he attacks while still closing in
        // from 15 to 13 metres, then stands.
        if (FollowDistance() * FollowDistance() > squaredRange && attackEnemy) moveToDestination = false;
        if (CurrentControlledNpc) CurrentControlledNpc->TryTalk(TalkingObject::PhraseType::Attack);
    } else if (CurrentControlledNpc) {
        CurrentControlledNpc->TryTalk(TalkingObject::PhraseType::Alarm);
    }
    currentActionState = ActionState::Enemy;
}

// With the default distances he takes a gun from 2 up to 15 metres and a melee weapon below 2, and
// beyond that keeps what he holds. The reach changes only if the weapon could really be activated.
void SmartHumanoidController::SwitchOnComfortWeapon(float distance) {
    if (!WeaponController) return;
    const WeaponArchetype held = WeaponController->CurrentArchetype();
    const bool armed = static_cast<bool>(WeaponController->CurrentWeapon());
    if (distance >= MeleeWeaponDistance && distance < RangeAttackDistance &&
        (!armed || held != WeaponArchetype::Ranged)) {
        if (WeaponController->ActivateWeaponByType(WeaponArchetype::Ranged)) attackDistance = RangeAttackDistance;
    } else if (distance < MeleeWeaponDistance && (!armed || held != WeaponArchetype::Melee)) {
        if (WeaponController->ActivateWeaponByType(WeaponArchetype::Melee)) {
            attackDistance = MeleeAttackDistance;
            // Otherwise AttackStep would go on holding the aim of the gun he has just put away.
            previousAim = false;
        }
    }
}

// Only sets state and speed; MoveStep works out the course away from the foe. Once he is outside
// the active sector he forgets the foe and drops to a walk.
void SmartHumanoidController::RunAwayFromTarget(const HitEntity& target) {
    // The sprint clock starts only on entering the state, or each update would renew the sprint.
    if (currentActionState != ActionState::RunOut) {
        startRunTime = Time::Now();
        if (CurrentControlledNpc) CurrentControlledNpc->TryTalk(TalkingObject::PhraseType::RunOut);
    }
    if (IsInActiveSector(Position())) {
        previousAim = false;
        moveToDestination = true;
        // By default he runs at 2.5 times his speed for the first 2 seconds and at plain running
        // speed after that.
        const bool sprints = Time::Now() - startRunTime < SprintDurationTime;
        moveSpeed = RunSpeed * (sprints ? RunOutSpeedCounter : 1);
        currentActionState = ActionState::RunOut;
        return;
    }
    RemoveTarget(enemyTarget, false);
    IsFCKingManiac = false;
    moveSpeed = WalkSpeed;
}

void SmartHumanoidController::UpdateEnemyLostState() {
    // The left side is squared, so the limit is in squared metres too; at 1 the two are the same.
    if (SqrLength(Position() - enemyTargetPosition) > TargetCornersError) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
        FollowPathTo(enemyTargetPosition);
    } else {
        currentActionState = ActionState::None;
    }
}

// A start time of 0 means no search is under way. Until the time is up, each call sends him to a
// random point in a square reaching 1 metre to each side of him.
void SmartHumanoidController::SearchForTarget() {
    if (SearchingStartTime == 0) SearchingStartTime = Time::Now();
    if (Time::Now() - SearchingStartTime > BackToDummyTime) {
        SearchingStartTime = 0;
        // Without a current NPC there is nobody to hand over, and the search simply begins again.
        if (const Ref<BaseNPC> npc = CurrentControlledNpc) return npc->ChangeController(npc->QuietControllerType);
    }
    const Vec3 around =
        Position() + Vec3{Dice().Range(-kSearchRadius, kSearchRadius), 0, Dice().Range(-kSearchRadius, kSearchRadius)};
    if (FollowPathTo(around)) moveToDestination = true;
}

// Runs from the death event and needs rootTransform and the weapon in hand, both of which must
// still be there. The drop lands one metre to his left.
void SmartHumanoidController::DropGunOnDeath() {
    const Ref<PickUpManager> pickups = PickUpManager::Instance();
    if (pickups->Pickups.empty() || !rootTransform) return;
    const Vec3 point = rootTransform->Position() - rootTransform->Right();
    const Ref<GameManager> game = GameManager::InstanceIfAny();
    const bool transformers = game && game->IsTransformersGame;
    const auto* status = dynamic_cast<HumanoidStatusNPC*>(currentStatus.Get());
    if (transformers) {
        // In this mode only a transformer leaves anything, and nobody drops bullets.
        if (status && status->IsTransformer) pickups->GenerateEnergyOnPoint(point);
    } else if (const auto* gun =
                   WeaponController ? dynamic_cast<RangedWeapon*>(WeaponController->CurrentWeapon().Get()) : nullptr) {
        pickups->GenerateBulletsOnPoint(point, gun->AmmoType);
    }
}

void SmartHumanoidController::OnFrame() {
    if (!IsInited || !rootTransform || !AnimationController || AnimationController->CantMove()) return;
    // Holds the brain's own object at its parent's origin, so it can't drift away from the body it
    // steers.
    Host().SetLocalPose(kZero, kNoRotation);
    if (WeaponController) currentAttackState = WeaponController->UpdateAttackState(attackEnemy);
    AttackStep();
    // The attack may end with this brain shut down, and MoveStep uses rootTransform, which DeInit
    // clears.
    if (!IsInited) return;
    MoveStep();
}

// Adjusts this frame's attack state before it is used, so MoveStep passes the held aim on to the
// body.
void SmartHumanoidController::AttackStep() {
    // He keeps his gun up for a while after he stops shooting.
    if (previousAim && !currentAttackState.Aim) {
        // The clock starts on the first frame without aim. If he lowers the gun at second 10, Aim
        // is forced on until second 12; aiming again in between clears smoothAim, so the next
        // pause gets its full time.
        if (!smoothAim) {
            smoothAim = true;
            lastAimTime = Time::Now();
        }
        if (Time::Now() - lastAimTime < kAimDelay) {
            currentAttackState.Aim = true;
        } else {
            smoothAim = previousAim = false;
        }
    } else if (currentAttackState.Aim) {
        previousAim = true;
        smoothAim = false;
    }
    // Refilled on every frame that a friend is in the line of fire, so the sidestep goes on for a
    // second after the last of them.
    if (currentAttackState.RangedAttackState == RangedAttackState::ShootInFriendly) strafeTimer = StrafeTime;
    // Out of ammunition he changes to melee, but only if such a weapon can be activated; otherwise
    // reach and aim stay as they were.
    if (WeaponController && WeaponController->CurrentArchetype() == WeaponArchetype::Ranged &&
        WeaponController->CurrentWeapon() && !WeaponController->CheckCurrentWeaponAmmoExist() &&
        WeaponController->ActivateWeaponByType(WeaponArchetype::Melee)) {
        attackDistance = MeleeAttackDistance;
        previousAim = false;
    }
    if (currentAttackState.CanAttack && enemyTarget && WeaponController) {
        WeaponController->Attack(enemyTarget);
        if (DebugLog && GameManager::ShowDebugs()) Log::Info("Атакую: {}", enemyTarget->Host().Name());
    }
}

// Chooses a direction, a speed and a look point by state, then sends them to the body. A later
// choice overrides an earlier one: fleeing replaces the path, and sidestepping replaces both.
void SmartHumanoidController::MoveStep() {
    const Vec3 eyes = kUp * TargetHeightOffset;
    Vec3 direction = kZero;
    Vec3 lookAt = rootTransform->Position() + rootTransform->Forward() + eyes;
    if (moveToDestination) {
        if (hasPath && NavMeshAgent && NavMeshAgent->HasPath()) {
            direction = velocityFilter.Add(NavMeshAgent->SteeringTarget() - rootTransform->Position());
            // While attacking he keeps straight to the path and doesn't swerve round obstacles.
            if (!attackEnemy) direction = CalculateMoveVectorWithObstaclesAvoid(direction, true, EvadeTime);
            lookAt = rootTransform->Position() + direction + eyes;
        }
        if (currentActionState == ActionState::RunOut && enemyTarget) {
            // The difference is taken from the foe to himself, so it points away from the foe.
            direction = velocityFilter.Add(rootTransform->Position() - enemyTarget->Position());
            direction = CalculateMoveVectorWithObstaclesAvoid(direction, true, RunOutEvadeTime);
            lookAt = rootTransform->Position() + direction + eyes;
        }
    } else {
        if (NavMeshAgent && NavMeshAgent->IsLive() && NavMeshAgent->IsOnMesh()) NavMeshAgent->ClearPath();
        hasPath = false;
        lookAt = enemyTargetPosition + eyes;
        if (enemyTarget) {
            direction = Normalized(Horizontal(enemyTarget->Position() - rootTransform->Position()));
            // The direction has length one, so this is the whole length of CamMove. The body still
            // turns fully, as its turn depends on the angle alone.
            moveSpeed = kTurnOnTheSpot;
        }
    }
    float lateral = 0;
    if (strafeTimer > 0) {
        // The course points at the foe while the sideways amount goes through InputMove, which the
        // body uses only while aiming.
        strafeTimer -= Time::Delta();
        direction = Normalized(Horizontal(enemyTargetPosition - rootTransform->Position()));
        // Sidestep to the right while still facing him.
        lateral = 1;
        moveSpeed = RunSpeed;
    }
    // Closes 2 * 0.02 = 4 percent of the gap in a 0.02 second frame. Only InputMove gets this
    // eased speed; CamMove takes the new one at once.
    smoothedSpeed = Lerp(smoothedSpeed, moveSpeed, LerpMult * Time::Delta());

    input.CamMove = direction * moveSpeed;
    input.InputMove = {lateral, smoothedSpeed};
    input.LookPos = lookAt;
    input.SmoothAimRotation = input.AimTurn = true;
    input.AttackState = currentAttackState;
    AnimationController->Move(input);
    DropSensorStatus();
}

// Once he has swerved he holds that course until the timer runs out, even after the way is clear,
// so he doesn't turn straight back into the obstacle.
Vec3 SmartHumanoidController::CalculateMoveVectorWithObstaclesAvoid(Vec3 direction, bool countDown, float evadeTime) {
    if (evadeTimer > 0) {
        if (stashedMoveVector == kZero) stashedMoveVector = direction;
        direction = stashedMoveVector;
        if (countDown) {
            evadeTimer -= Time::Delta();
            if (evadeTimer <= 0) stashedMoveVector = kZero;
        }
    }
    // Being blocked at the side alone never changes his course.
    if (!frontBlocked) return direction;
    const Vec3 right = rootTransform->Right();
    // With both sides blocked he goes right, as he does with neither. Heading (0, 0, 1) with his
    // right at (1, 0, 0), he takes about (0.71, 0, 0.71).
    if (leftBlocked) {
        direction += right;
    } else if (rightBlocked) {
        direction -= right;
    } else {
        direction += right;
    }
    direction = Normalized(direction);
    // Another blocked frame bends the held course further and starts the time again.
    evadeTimer = evadeTime;
    stashedMoveVector = direction;
    return direction;
}

}  // namespace Game
