/*
 * Turns one step's input into the character's state, turning, collider shape and velocity. `Move`
 * is the way through: it settles `animState`, turns the input into forward, strafe and turn
 * amounts, probes the ground, and then lets the ground, air, wall and rope code adjust `velocity`.
 * That field is a working copy, read from the body early in the step and written back by
 * `ApplyVelocity` at the end. Gravity is switched in several places, so the order of the calls
 * decides which setting holds.
 */
#include "game/character/locomotion/animation_controller.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/effects/debug_lines.h"
#include "game/camera/camera_manager.h"
#include "game/character/locomotion/climbing_sensors.h"
#include "game/character/player/player.h"
#include "game/character/props/character_props_controller.h"
#include "game/character/sensors/water_sensor.h"
#include "game/core/session/debug_log.h"
#include "game/economy/stats/stats_manager.h"

namespace Game {

using enum AnimState;

void AnimationController::Initialization() {
    ComponentInitialize();
    SetUpAnimator();
    cameraTransform = CameraManager::Instance()->SorelCamera->Host();
}

void AnimationController::ComponentInitialize() {
    rbody = Get<Rigidbody>();
    defaultDrag = rbody->Drag();
    coll = Get<Collider>();
    player = GetInParents<Player>();
    climbingSensors = GetInChildren<ClimbingSensors>();
    // A sensor that was assigned beforehand is kept.
    if (!SurfaceSensor) SurfaceSensor = GetInChildren<Game::SurfaceSensor>();
    if (!MainAnimator) MainAnimator = GetInChildren<Animator>();

    capsule = coll.As<CapsuleCollider>();
    if (!capsule) return Log::Error("The collider of \"{}\" cannot be taken as a capsule", Host().Path());
    originalHeight = capsule->Height();
    // Half the height puts the capsule's foot at the origin: a height of 1.8 has its centre at
    // 0.9. `ScaleCapsule` keeps to the same rule and measures from `originalHeight`.
    capsule->SetCenter(kUp * originalHeight * 0.5f);
}

void AnimationController::SetUpAnimator() {
    MainAnimator = Get<Animator>();
    UpdatePlayerStats();
}

void AnimationController::UpdatePlayerStats() {
    if (!player) return;
    meleeWeaponAttackSpeedMultipler = player->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    // The speeds are worked out from the defaults each time, so repeated calls do not pile up. A
    // default of 20 with an upgrade of 1.5 gives 30 ahead, and 15 sideways and backwards.
    const float upgrade = player->stats.GetPlayerStat(StatsList::SuperFlySpeedMult);
    SuperFlySpeed = SuperFlyDefaultSpeed * upgrade;
    SuperFlyStrafeSpeed = SuperFlyBackwardsSpeed = SuperFlySpeed * 0.5f;
    SuperFlySprintSpeed = SuperFlyDefaultSprintSpeed * upgrade;
}

void AnimationController::OnEnable() {
    LogDebug("OnEnable");
    UpdatePowerUpUI();
}

void AnimationController::OnPhysicsStep() {
    if (!rbody) return;
    // Counts physics steps for `AnimOnGroundCheck`, which takes a sample of the fall speed every
    // few of them.
    ++FUCounts;
    if (UseSuperFly && !CharacterPropsController::HasProp()) AutoResetButtonsState();
    // Gravity goes off only when something holds him and he is not falling: pulled along by an
    // active rope he has none, while standing with neither rope nor wall he keeps it.
    const bool falls = !onGround && !ropeIsActive && !(IsWallClimbing() && hasWall);
    const bool hangs = ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying || hasWall;
    // Flight, water and a ledge's lift switch gravity off themselves, and must not sag if this hook runs after them.
    if (!isSuperFlying && !IsSwimming() && !startClimbEvent) rbody->SetUsesGravity(falls || !hangs);
    HandlePowers();
}

void AnimationController::OnFrame() {
    // In flight the body yields to forces only while he moves forward; hovering, it is kinematic
    // and gravity cannot pull it down.
    if (rbody) rbody->SetKinematic(isSuperFlying && forwardAmount <= 0);
}

void AnimationController::OnApplicationPause(bool paused) {
    // The powers read the presses of the step before; after a stand-still (a full-screen advert, a minimised window)
    // that was long ago, and a power asked for then must not go off now.
    if (paused) return;
    input.laser = input.flame = input.webthrow = input.ballonthrow = input.bubblethrow = false;
}

void AnimationController::OnMessage(std::string_view name) {
    if (name == "ClimbStart") ClimbStart();
    if (name == "ClimbEnd") ClimbEnd();
    if (name == "Smash") Smash();
    if (name == "WebSpawn") WebSpawn();
}

void AnimationController::Move(const Input& controllerInput) {
    if (!MainAnimator) return;
    // Kept in a field because the steps below, and `Reset` later, read it from there.
    input = controllerInput;
    if (player) ManageSuperFlying();
    UpdateAnimState();
    if (!isSuperFlying) CheckForObstacles();
    lookPos = input.lookPos;
    // From here on the steps change the copy. A speed set directly on the body after this line
    // would be overwritten by `ApplyVelocity`.
    velocity = rbody->Velocity();

    ConvertMoveInput();
    TurnTowardsCameraForward();
    ScaleCapsule();
    ApplyExtraTurnRotation();
    AnimOnGroundCheck();
    SetFriction();
    SetSkateBoardMoving(CharacterPropsController::IsSkating());
    if (!isSuperFlying) {
        if (!onGround && !IsSwimming()) {
            HandleAirborneVelocities();
        } else if (ShouldStickToTheGround()) {
            HandleGroundedVelocities();
        }
    }

    if (player && EnableClimbWalls && !isSuperFlying) WallClimbCheck();
    const bool hasRope = useRope || (isSuperFlying && UseRopeWhileFlying);
    if (player && hasRope && !(animState == Fly && input.sprint)) HandleRopeStage();
    UpdateAnimator();
    ApplyVelocity();
}

// Brings him back to standing on the ground, with only the movement, look, reset and attack inputs
// kept, so that an old press of jump or of a power does not go off. The climb has to end before
// `animState` is overwritten, since that state is what shows that one was under way.
void AnimationController::Reset() {
    input = {.camMove = input.camMove,
             .inputMove = input.inputMove,
             .lookPos = input.lookPos,
             .reset = input.reset,
             .smoothAimRotation = input.smoothAimRotation,
             .sprint = input.sprint,
             .AttackState = input.AttackState};
    input.AttackState.Aim = false;
    // The clip that would have given him his collider back may never finish now.
    if (animState == AnimState::Obstacle) ClimbEnd();
    onGround = true;
    animState = defAnimState;
    SetHasWall(false);
    strafeAmount = forwardAmount = turnAmount = 0;
    velocity = prevFallVelocity = kZero;
    SurfaceSensor->SetAboveGround(true);
    isSuperFlying = false;
    HoldProtections(false, false);
    // Runs a whole step, so that the collider, the animator and the body take over the cleared
    // values at once. `Move` assigns to `input`, hence the separate copy.
    Move(Input(input));
}

// Among the free states the order is death, crouching, aiming, then the default; in flight
// crouching is ignored. Other states, such as a climb, are left for the code that began them to
// end. Death is left only on `reset`, and a jump turns into flight once he flies.
void AnimationController::UpdateAnimState() {
    defAnimState = isSuperFlying ? Fly : AnimState::Move;
    const bool flies = IsIn({Fly, FlyAim});
    if (flies || IsIn({AnimState::Move, MoveAim, Crouch})) {
        animState = input.die                ? Death
                    : input.crouch && !flies ? Crouch
                    : input.AttackState.Aim  ? (flies ? FlyAim : MoveAim)
                                             : defAnimState;
    } else if ((animState == Death && input.reset) || (animState == Jump && isSuperFlying)) {
        animState = defAnimState;
    }
}

void AnimationController::ConvertMoveInput() {
    if (!input.sprint) {
        input.camMove *= moveToSprintMultiplier;
        input.inputMove *= moveToSprintMultiplier;
    }
    // When he strafes, the stick's own axes move him and he does not turn. Otherwise the direction
    // is taken in his own axes and gives a turn: a push straight to his right has x = 1 and z = 0,
    // so the turn is a quarter circle, about 1.57.
    const bool strafes = input.AttackState.Aim || (isSuperFlying && !input.sprint);
    const Vec3 local = Host().DirectionToLocal(input.camMove);
    forwardAmount = strafes ? input.inputMove.y : local.z;
    strafeAmount = strafes ? input.inputMove.x : local.x;
    // Without the test, a released stick of (-0, -0) would read as a half turn.
    turnAmount = strafes || input.camMove == kZero ? 0 : std::atan2(local.x, local.z);
}

void AnimationController::TurnTowardsCameraForward() {
    constexpr float kStanding = 0.01f;
    constexpr float kTurnPerDegree = 0.001f;
    constexpr float kFacesTheLook = 12;  ///< Degrees off the look at which a turn that has begun ends.
    // Walking forwards or backwards ends a turn on the spot; this turn is for one who stands.
    if (std::abs(forwardAmount) >= kStanding) {
        turnsToTheLook = false;
        return;
    }
    // The player's look point never lies behind him, so his own turn follows the view itself.
    const Ref<CameraManager> rig = player ? CameraManager::InstanceIfAny() : nullptr;
    const Vec3 look = rig && rig->SorelCamera ? rig->SorelCamera->Forward() : lookPos - Position();
    const float angle = Heading(Host().DirectionToLocal(look));
    // Once begun, the turn goes on until he faces the look: stopping at the threshold left him side-on to it.
    if (std::abs(angle) > advancedSettings.autoTurnThresholdAngle) turnsToTheLook = true;
    if (std::abs(angle) < kFacesTheLook) turnsToTheLook = false;
    // Starting and stopping at different angles keeps the turn from flickering. With a threshold
    // of 45 degrees, a look 60 degrees off starts it, it still runs at 30, and it ends below 12.
    // The addition is small: 60 degrees at a speed of 1 adds 0.06.
    if (turnsToTheLook) turnAmount += angle * advancedSettings.autoTurnSpeed * kTurnPerDegree;
}

void AnimationController::ScaleCapsule() {
    constexpr float kGrowth = 4;  ///< Metres a second.
    constexpr float kCloseEnough = 0.01f;
    if (!capsule) return;
    const float factor = animState == Crouch && onGround ? advancedSettings.crouchHeightFactor
                         : IsIn({Fly, FlyAim})           ? advancedSettings.FlyHeightFactor
                                                         : 1;
    const float height = originalHeight * factor;
    if (std::abs(capsule->Height() - height) > kCloseEnough)
        capsule->SetHeight(MoveTowards(capsule->Height(), height, kGrowth * Time::Delta()));
    // The centre moves at half the rate of the height, so the foot of the capsule stays in place.
    // Shrinking from 1.8 to 0.9 takes 0.225 seconds, and so does the centre's way from 0.9 to
    // 0.45.
    capsule->SetCenter(MoveTowards(capsule->Center(), kUp * height * 0.5f, kGrowth * 0.5f * Time::Delta()));
}

void AnimationController::ApplyExtraTurnRotation() {
    if (!CanRotate() || turnAmount == 0) return;
    // The turning speed blends from the standing to the moving one as `forwardAmount` goes from 0
    // to 1.
    const float rate = Lerp(advancedSettings.stationaryTurnSpeed, advancedSettings.movingTurnSpeed, forwardAmount);
    Host().Rotate(Yaw(rate * turnAmount * Time::Delta()));
}

// Finds out whether he stands, and reports a landing. While he rises at half of `jumpPower` or
// faster the probe is not asked and `onGround` stays false, as the jump set it; with a power of 12
// that is down to 6 metres a second.
void AnimationController::AnimOnGroundCheck() {
    constexpr int kStepsPerFallSample = 5;
    if (animState == AnimState::Obstacle) return;
    if (IsSwimming() && !ropeIsActive) {
        rbody->SetUsesGravity(false);
        animState = AnimState::Move;
    }

    const bool wasOnGround = onGround;
    // Just after a jump the probe still reaches the ground.
    const bool risesFast = velocity.y >= jumpPower * 0.5f;
    if (!risesFast || isSuperFlying) {
        // Switched on before the probe, because `StickToGround` switches it off again if he
        // stands.
        if (!isSuperFlying && !IsSwimming()) rbody->SetUsesGravity(true);
        onGround = SurfaceSensor->AboveGround();
        if (onGround && ShouldStickToTheGround() && !isSuperFlying) StickToGround();
        if (onGround && animState == Jump) animState = defAnimState;
    }

    if (!onGround) lastAirTime = Time::Now();
    if (onGround && !wasOnGround && !isSuperFlying && OnFallImpactCallback) {
        // The landing is told with the earlier sample, since by now the ground may already have
        // stopped the body. The sample is renewed only below this, so the blow cannot replace it
        // first.
        OnFallImpactCallback(prevFallVelocity);
        // Landing takes away the sideways speed.
        velocity = kUp * velocity.y;
    }
    if (FUCounts >= kStepsPerFallSample) {
        prevFallVelocity = Host().DirectionToLocal(velocity);
        FUCounts = 0;
    }
}

void AnimationController::StickToGround() {
    constexpr float kLookAhead = 0.7f, kSlowestPull = 0.1f, kWideGap = 0.2f;
    const float stickiness = advancedSettings.groundStickyEffect;
    const Vec3 ground = WithY(Position(), SurfaceSensor->CurrGroundSurfaceHeight());
    DebugLines::Line(Position(), ground);
    // He is pulled down only if he is not rising and nothing stands close ahead, so the pull does
    // not work against a step or a slope that he is going up.
    if (velocity.y <= 0 && !Physics::Raycast(Position(), Forward(), kLookAhead, advancedSettings.GroundLayerMask)) {
        float speed = std::max(Dot(velocity, Forward()), kSlowestPull);
        // Over a wide gap the stickiness counts twice, as the least speed and as the factor below:
        // at 5, a step of 0.02 seconds covers up to 5 * 0.02 * 5 = 0.5 metres. At the slowest pull
        // it covers 0.01.
        if (Distance(ground, Position()) > kWideGap) speed = std::max(speed, stickiness);
        Host().SetPosition(MoveTowards(Position(), ground, speed * Time::Delta() * stickiness));
        FaceLevel(Forward());
    }
    SetGliding(false);
    rbody->SetUsesGravity(false);
}

// These are the states in which he must be free to leave the ground; a pull back to it would undo
// a jump at its start.
bool AnimationController::ShouldStickToTheGround() const {
    return !IsIn({Jump, WallClimb, Fly, FlyAim}) && !ropeIsActive && !IsSwimming();
}

void AnimationController::SetFriction() {
    const bool stands = onGround && !isSuperFlying && input.camMove == kZero;
    // High friction keeps him from sliding down a slope while he stands; none while he moves keeps
    // him from catching on walls.
    coll->Material = stands ? advancedSettings.highFrictionMaterial : advancedSettings.zeroFrictionMaterial;
    // All turning is done by hand, so a knock must not leave him spinning.
    if (!stands) rbody->SetFrozenRotation(FrozenAxes::All());
}

void AnimationController::SetSkateBoardMoving(bool isSkateBoardMoving) {
    constexpr float kCruisingSpeed = 5;
    if (!isSkateBoardMoving) return;
    const float speed = input.sprint ? CharacterPropsController::Instance()->speed : kCruisingSpeed;
    // This comes before `HandleGroundedVelocities`, which stops him on the ground when the stick
    // is released and otherwise drops the vertical part.
    velocity = WithY((Normalized(Horizontal(Forward())) + input.camMove) * speed, velocity.y);
}

void AnimationController::HandleGroundedVelocities() {
    velocity = input.camMove == kZero ? kZero : Horizontal(velocity);
    if (!input.jump || !CanJump()) return;
    JumpEvent();
    // Set by hand, since the probe is not asked while he rises fast. The `Jump` state also keeps
    // `Move` from coming here again before he lands, so one press cannot jump twice.
    onGround = false;
    animState = Jump;
    velocity = WithY(input.camMove * AirSpeed, jumpPower);
}

bool AnimationController::CanJump() const {
    constexpr float kBelowCrown = 0.2f, kHeadRoom = 0.7f;
    if (!MainAnimator->CurrentState().IsName("Grounded")) return false;
    // `lastAirTime` is renewed in every step off the ground, so the delay counts from the landing.
    if (Time::Now() <= lastAirTime + advancedSettings.jumpRepeatDelayTime) return false;
    if (IsIn({MoveAim, Crouch, Death, AnimState::Obstacle, Fly, FlyAim})) return false;
    // The ray starts 0.2 below the top of the collider, so that it does not begin inside a ceiling
    // he touches. Of its 0.7 metres, 0.5 reach above an upright head.
    const Vec3 head = WithY(Position(), coll->WorldBounds().Max.y) - Host().Up() * kBelowCrown;
    if (DebugLog) DebugLines::Line(head, head + kUp * kHeadRoom, Colors::Yellow);
    return !Physics::Raycast(head, kUp, kHeadRoom, advancedSettings.GroundLayerMask);
}

void AnimationController::HandleAirborneVelocities() {
    constexpr float kForwardDrift = 0.1f;  ///< Metres a second, gained each step.
    rbody->SetUsesGravity(!ropeIsActive && !IsWallClimbing());
    if (useGravityMults) {
        // Rising in a jump and falling have multipliers of their own; the change comes when
        // `animState` goes from `Jump` to `Move` below.
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else {
        // Only the sideways part is steered; the vertical speed is put back as it was.
        velocity = WithY(Lerp(velocity, input.camMove * AirSpeed, Time::Delta() * airControl), velocity.y);
    }
    // The engine applies gravity once by itself, so only the surplus is added: nothing at a
    // multiplier of 1, one more gravity at 2.
    if (rbody->UsesGravity()) rbody->AddForce(Physics::kGravity * (gravityMultiplier - 1) * rbody->Mass());
    if (!player) return;

    velocity += Forward() * kForwardDrift;
    const float fallSpeed = -rbody->Velocity().y;
    if (animState == Jump && fallSpeed > jumpToFallSpeed) animState = AnimState::Move;
    SetGliding(fallSpeed > fallToGlideSpeed && EnoughHeightForGlide());
    // Limits the fall but not the rise: with a limit of 20, -35 becomes -20, while 5 stays 5.
    velocity.y = std::max(velocity.y, -MaxFallSpeed);
}

void AnimationController::ApplyVelocity() {
    constexpr float kSprintBoost = 1.2f;
    constexpr float kSprintEffectLinger = 1.5f;  ///< Seconds.
    const bool sprints = input.sprint && SurfaceSensor->AboveGround();
    rbody->SetVelocity(velocity * (sprints ? kSprintBoost : 1));
    if (!sprintEffect) return;
    if (sprints) {
        // A switch-off still waiting from the last sprint would put the effect out in the middle
        // of this one.
        CancelCalls(&AnimationController::SprintEffectFalseDelay);
        sprintEffect->SetActive(true);
    } else if (sprintEffect->IsActiveSelf()) {
        CallAfter(kSprintEffectLinger, &AnimationController::SprintEffectFalseDelay);
    }
}

void AnimationController::SprintEffectFalseDelay() { sprintEffect->SetActive(false); }

// Keeps him crouching while there is no room to stand. The probe goes by `originalHeight`, not the
// present height, because a crouched capsule would fit and he would rise into the ceiling.
void AnimationController::PreventStandingInLowHeadroom() {
    if (input.crouch || !capsule) return;
    const float radius = capsule->Radius() * 0.5f;
    // Only what he could stand on is a ceiling: not a trigger, a passer-by's arm or the leaves that stop the camera.
    if (Physics::SphereCast(Position() + kUp * radius, radius, kUp, originalHeight - radius,
                            advancedSettings.GroundLayerMask))
        animState = Crouch;
}

void AnimationController::SetSpeedMults(Vec2 moveAndAnimation) {
    moveSpeedMultiplier = moveAndAnimation.x;
    animSpeedMultiplier = moveAndAnimation.y;
}

bool AnimationController::CanRotate() const { return IsIn({AnimState::Move, Fly, Crouch}); }

bool AnimationController::CanShootInCurrentState() const {
    return !ropeIsActive && !IsWallClimbing() && (isSuperFlying || IsSwimming() || onGround);
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    return !isSuperFlying && !useSuperheroLandings && !useRope && onGround && isGetinOutState;
}

bool AnimationController::NeedCollisionCheckInCurrentState() const {
    // The flight may already have ended on the wall that he is told of hitting: it knocks him down no more than any
    // other blow taken on the rope.
    return !ropeIsActive && ropeFlightMetStep != Time::StepCount() && !gliding && !(isSuperFlying && RDCollInvulOnFly);
}

// Without a player this is false, and the swimming branches above do not apply.
bool AnimationController::IsSwimming() const { return player && player->IsSwiming; }

bool AnimationController::IsIn(std::initializer_list<AnimState> states) const {
    return std::ranges::count(states, animState) > 0;
}

void AnimationController::FaceLevel(Vec3 direction) {
    // A direction straight up or down has no level part to face, so he keeps the heading he has.
    if (Normalized(Horizontal(direction)) != kZero) Host().SetForward(Horizontal(direction));
}

}  // namespace Game
