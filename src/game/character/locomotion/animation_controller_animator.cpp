/*
 * Translates the controller's state into animator parameters, and turns the animator's root motion
 * back into movement of the body. UpdateAnimator writes the parameters from the input and from
 * fields such as animState, onGround and forwardAmount, with helpers for motion, mounts and melee.
 * OnRootMotion goes the other way, choosing between wall, flight and clip-driven movement.
 * OnInverseKinematics aims the gaze at lookPos, the same point that OnRootMotion turns him
 * towards. Smash and HasRobotInFront serve blows that hit the ground when nobody stands in reach.
 */
#include "engine/render/effects/debug_lines.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/target_manager.h"
#include "game/combat/explosion.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"

namespace Game {
namespace {

constexpr float kDampTime = 0.1f;  ///< Seconds.

}  // namespace

void AnimationController::UpdateAnimator() {
    if (!MainAnimator->IsInitialized()) return;
    Animator& animator = *MainAnimator;
    // In plain air the body keeps its physics velocity, so root motion is applied only on the
    // ground, in flight or while swimming.
    animator.ApplyRootMotion = onGround || isSuperFlying || IsSwimming();
    UpdateMotionParameters();

    // Both flags are written together so that they stay opposite; if reset and die arrive at once,
    // die wins. With neither, the last values stand.
    if (input.reset || input.die) {
        animator.SetBool("Reset", !input.die);
        animator.SetBool("Die", input.die);
    }
    // The exchange empties climbTrigger, so one request fires one climb and is not repeated on the
    // next call.
    if (climbTrigger) animator.SetTrigger(*std::exchange(climbTrigger, {}));
    // Without a wanted move, or with a multiplier below 1, Speed keeps its last value.
    if (animSpeedMultiplier >= 1 && input.camMove != kZero)
        animator.Speed = onGround && !isSuperFlying ? animSpeedMultiplier : 1;

    UpdateMeleeParameters();
    const AttackState& attack = input.AttackState;
    animator.SetBool("RangedWeaponShoot", attack.RangedAttackState == RangedAttackState::Shoot);
    animator.SetBool("RangedWeaponRecharge", attack.RangedAttackState == RangedAttackState::Recharge);
    animator.SetInteger("RangedWeaponType", static_cast<int>(attack.RangedWeaponType));
}

void AnimationController::UpdateMotionParameters() {
    constexpr float kFullStamina = 0.9f;
    constexpr float kCreep = 0.1f;
    Animator& animator = *MainAnimator;
    const bool walksUnderWater = player && player->IsTransformer && player->IsDrowning;
    // Sideways motion counts however slight, while forward motion must exceed 0.1, so the tail of
    // a slowing run reads as standing.
    const bool moving = strafeAmount != 0 || std::abs(forwardAmount) > kCreep;

    // "Flying" means the rope's flight, including its start; "IsFlying" below is super flight.
    // Dragging something with the rope sets neither.
    animator.SetBool("Flying", ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying);
    animator.SetBool("NearWall", hasWall);
    animator.SetBool("Gliding", gliding);
    animator.SetBool("UseSuperheroLandings", useSuperheroLandings);
    animator.SetBool("Strafe", input.AttackState.Aim);
    animator.SetFloat("StrafeDir", strafeAmount);
    animator.SetFloat("Forward", forwardAmount, kDampTime, Time::Delta());
    animator.SetBool("IsOnWater", IsSwimming() && !walksUnderWater);
    animator.SetBool("Sprint", input.sprint);
    animator.SetBool("IsFlying", isSuperFlying);
    animator.SetBool("IsMoving", moving);
    animator.SetBool("OnGround", onGround);
    UpdateMounts(moving);

    // Scales stamina to 0 to 0.9: 50 of 100 gives 0.45, and a full bar 0.9.
    if (player)
        animator.SetFloat("Stamina",
                          InverseLerp(0, player->stats.stamina.Max, player->stats.stamina.Current) * kFullStamina);
    if (player && player->IsTransformer) {
        animator.SetFloat("GroundedSpeedMultiplier",
                          walksUnderWater ? advancedSettings.UnderWaterSpeedMult : advancedSettings.DefaultSpeedMult);
    }
    // While he aims, Turn and Crouch are not written and hold their last values.
    if (!input.AttackState.Aim) {
        animator.SetFloat("Turn", turnAmount * turnAnimMult, kDampTime, Time::Delta());
        animator.SetBool("Crouch", animState == AnimState::Crouch);
    }
    if (onGround) {
        // Repeat wraps the clip's time into one stride. With the default offset, a time of 3.4
        // gives phase 0.6, so JumpLeg is negative; 3.1 gives 0.3 and a positive one.
        const float phase = Repeat(animator.CurrentState().NormalizedTime + advancedSettings.runCycleLegOffset, 1);
        animator.SetFloat("JumpLeg", phase < 0.5f ? forwardAmount : -forwardAmount);
    } else if (!IsSwimming()) {
        animator.SetFloat("Jump", velocity.y);
    }
}

void AnimationController::UpdateMounts(bool moving) {
    if (dino && dino->IsActive()) {
        dino->Get<Animator>()->SetBool("dowalk", moving);
    } else if (horse && horse->IsActive()) {
        Animator& gait = *horse->Get<Animator>();
        // A running horse keeps its walk flag untouched while moving; standing still clears the
        // flag even if run is set.
        if (!moving || !gait.GetBool("run")) gait.SetBool("walk", moving);
    }
}

void AnimationController::UpdateMeleeParameters() {
    Animator& animator = *MainAnimator;
    const AttackState& attack = input.AttackState;
    const Ref<TargetManager> aiming = TargetManager::InstanceIfAny();
    // Cleared on every call before any early return, so a smash request lasts for one call only.
    animator.SetBool("DoSmash", false);

    if (attack.MeleeAttackState == MeleeAttackState::None) {
        // The first call after a strike ends DoMelee; the crosshair comes back on the call after
        // that. After a smash with no strike pending, it comes back at once.
        if (std::exchange(meleePerformed, false)) {
            animator.SetBool("DoMelee", false);
        } else if (aiming) {
            aiming->HideCrosshair = false;
        }
        return;
    }

    // Without a SmashPrefab every blow is a strike and the ray is never cast.
    const bool strikes = !SmashPrefab || HasRobotInFront();
    animator.SetBool("DoMelee", strikes);
    if (strikes) {
        meleePerformed = true;
        animator.SetFloat("MeleeWeaponAttackSpeed", meleeWeaponAttackSpeedMultipler);
        animator.SetInteger("Melee", static_cast<int>(attack.MeleeAttackState));
        animator.SetInteger("MeleeWeaponType", static_cast<int>(attack.MeleeWeaponType));
    } else {
        useIKLook = false;
        animator.SetBool("DoSmash", true);
    }
    if (aiming) aiming->HideCrosshair = true;
}

void AnimationController::OnRootMotion() {
    // The zero check also guards the division by Time::Delta() below.
    if (isGetinOutState || !rbody || Time::Delta() == 0) return;
    const Vec3 lookDelta = Host().DirectionToLocal(lookPos - Position());
    if (animState == AnimState::MoveAim) Host().RotateLocal(Yaw(Heading(lookDelta) * AimShare()));
    if (animState == AnimState::Obstacle) LiftOntoObstacle();

    if (IsWallClimbing()) {
        MoveAlongWall();
    } else if (isSuperFlying) {
        SuperFlyMovement(lookDelta);
    } else {
        Host().SetRotation(MainAnimator->RootRotation());
        // Turns the clip's displacement into a speed: 0.1 m in a 0.02 s step gives 5 m/s, before
        // the multiplier. In the air this is skipped, so the jump's velocity survives.
        if (onGround || IsSwimming())
            rbody->SetVelocity(Horizontal(MainAnimator->DeltaPosition()) * moveSpeedMultiplier / Time::Delta());
    }
    isAiming = IsIn({AnimState::MoveAim, AnimState::FlyAim}) &&
               input.AttackState.RangedAttackState == RangedAttackState::Shoot;
}

// Share of the remaining angle to turn in this step. With smoothing, a 0.02 s step closes a fifth
// of it, so the turn slows as it nears the aim; without, he snaps round at once.
float AnimationController::AimShare() const {
    constexpr float kEasingRate = 10;  ///< Per second.
    return input.smoothAimRotation ? Time::Delta() * kEasingRate : 1;
}

void AnimationController::OnInverseKinematics() {
    if (!MainAnimator || !useIKLook) return;
    const bool aims = input.AttackState.Aim || input.AttackState.CanAttack;
    const LookAtWeights& weights = !aims           ? advancedSettings.IdlelookAtWeights
                                   : isSuperFlying ? advancedSettings.FlyAimlookAtWeights
                                                   : advancedSettings.AimlookAtWeights;
    MainAnimator->SetLookAtWeight(weights.weight, weights.bodyWeight, weights.headWeight, weights.eyesWeight,
                                  weights.clampWeight);
    // Overwrites the member, not a copy, so code that reads lookPos afterwards follows the target
    // too.
    if (lookTarget) lookPos = lookTarget->Position();
    const Ref<WeaponController> weapons = aims ? Get<WeaponController>() : nullptr;
    const Vec2 offset = weapons && weapons->CurrentWeapon() ? weapons->CurrentWeapon()->AimOffset : Vec2{};
    // Scaling by distance makes the weapon's offset a constant angle: 0.1 shifts the gaze 1 m at a
    // range of 10 m, and 2 m at 20 m.
    MainAnimator->SetLookAtPosition(lookPos +
                                    (Host().Right() * offset.x + kUp * offset.y) * Distance(Position(), lookPos));
    DebugLines::Line(Position(), lookPos);
}

void AnimationController::Smash() {
    if (!SmashPrefab) return;
    // The offset is rotated with the body, so the explosion keeps its place relative to him
    // whichever way he faces.
    PoolManager::Instance()
        ->GetFromPool<Explosion>(SmashPrefab, Position() + Rotation() * SmashOffset)
        ->Init(Get<Human>(), {Host()});
}

bool AnimationController::HasRobotInFront() const {
    constexpr float kReach = 4;
    // Only the length of the offset counts, used as a height: (0, 1.2, 0.5) puts the ray's start
    // 1.3 above his position.
    const Vec3 chest = Position() + kUp * Length(player->NPCShootVectorOffset());
    const auto hit = Physics::Raycast(chest, Forward(), kReach, TargetManager::Instance()->ShootingLayerMask);
    // Only the collider that the ray reports is judged, so an untagged one on the shooting mask in
    // front of a robot makes this false.
    return hit && (hit->Collider->Host().HasTag("Player") || hit->Collider->Host().HasTag("Robot"));
}

}  // namespace Game
