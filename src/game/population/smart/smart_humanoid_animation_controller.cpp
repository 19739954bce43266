/*
 * Turns one frame's request for course, aim and attack into body rotation, rigidbody velocity and
 * animator parameters. Move copies the body's velocity into a member, lets its steps read and
 * change that copy along with the ground flag, and writes it back last, so the steps depend on
 * their order. On the ground his walking speed comes from ApplyRootMotion, which turns the
 * animation's displacement into a velocity that a later Move reads. In the air root motion is off
 * and the request steers him instead. Init must bind the body before any of this has an effect.
 */
#include "game/population/smart/smart_humanoid_animation_controller.h"

#include "engine/physics/physics.h"
#include "game/combat/explosion.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/npc/base_npc.h"

namespace Game {
namespace {

constexpr float kGroundedRiseLimit = 2.5f;  ///< Metres a second upward, above which he is never put on the ground.
constexpr float kRayLift = 0.1f, kRayLength = 0.5f;  ///< Metres.
constexpr int kMaxGroundHits = 5;
constexpr float kLedgeLookAhead = 0.4f;    ///< Metres in front that must be clear before he is pulled down.
constexpr float kParameterDamping = 0.1f;  ///< Seconds.
constexpr float kMovingThreshold = 0.1f;
constexpr float kStandingThreshold = 0.01f;
constexpr float kAutoTurnScale = 0.001f;
constexpr float kSmashReach = 1.2f;  ///< Metres in front where the fists land.
constexpr float kRobotCheck = 5;     ///< Metres.
constexpr float kRobotCheckHeight = 1;

}  // namespace

void SmartHumanoidAnimationController::Init(BaseNPC& npc) {
    controlledAnimator = npc.NPCAnimator;
    rbody = npc.NPCRigidbody;
    mainCollider = npc.RootModel ? npc.RootModel->Get<CapsuleCollider>() : nullptr;
    rootTransform = npc.Host();
    isRobot = npc.Host().HasTag("Robot");
    onGround = true;
    velocity = kZero;
    input = {};
    // A look point straight ahead asks for no turn until the first Move brings a real one.
    lookPos = npc.Position() + npc.Forward();
}

// Move may have left gravity or root motion off and one of the friction materials on the collider.
// These are put back while the references still exist, because the body outlives its use here.
void SmartHumanoidAnimationController::DeInit() {
    if (rbody) rbody->SetUsesGravity(true);
    if (controlledAnimator) controlledAnimator->ApplyRootMotion = true;
    if (mainCollider) mainCollider->Material = {};
    controlledAnimator = nullptr;
    rbody = nullptr;
    mainCollider = nullptr;
    rootTransform = nullptr;
}

bool SmartHumanoidAnimationController::CantMove() const {
    return controlledAnimator && controlledAnimator->GetBool("ForceGet");
}

// ForceGet is also the flag that CantMove reads, so after a forced start the brain's OnFrame does
// nothing for as long as the animator keeps it set.
void SmartHumanoidAnimationController::StartInCar(int vehicleType, bool forced, bool deadInCar) {
    if (!controlledAnimator) return;
    controlledAnimator->SetInteger("VehicleType", vehicleType);
    controlledAnimator->SetBool("ForceGet", forced);
    controlledAnimator->SetBool("DeadInCar", deadInCar);
    controlledAnimator->SetTrigger("StartInCar");
}

void SmartHumanoidAnimationController::Smash(Ref<HitEntity> owner, const std::vector<Ref<Object>>& ignored) {
    if (!SmashPrefab || !rootTransform) return;
    const Vec3 at = rootTransform->Position() + rootTransform->Forward() * kSmashReach;
    PoolManager::Instance()->GetFromPool<Explosion>(SmashPrefab, at)->Init(owner, ignored);
}

// A player counts as well as a robot, and the tag may sit either on the collider's own object or
// on the hit's owner.
bool SmartHumanoidAnimationController::HasRobotInFront() const {
    if (!rootTransform) return false;
    const Vec3 from = rootTransform->Position() + kUp * kRobotCheckHeight;
    for (const RaycastHit& hit : Physics::RaycastAll(from, rootTransform->Forward(), kRobotCheck)) {
        // A robot carries the tag himself, so his own colliders must not answer for a foe.
        if (hit.Owner->IsWithin(*rootTransform)) continue;
        if (hit.Collider->Host().HasTag("Player") || hit.Collider->Host().HasTag("Robot") ||
            hit.Owner->HasTag("Player") || hit.Owner->HasTag("Robot"))
            return true;
    }
    return false;
}

void SmartHumanoidAnimationController::Move(const Input& newInput) {
    if (!controlledAnimator || !rbody) return;
    input = newInput;
    lookPos = input.LookPos;
    velocity = rbody->Velocity();
    ConvertInput();
    TurnTowardsLookPoint();
    ApplyExtraTurnRotation();
    CheckGround();
    SetFriction();
    HandleVelocity();
    UpdateAnimator();
    rbody->SetVelocity(velocity);
}

// The turn is the angle in radians from his facing to the course. A course straight to his right
// gives atan2(1, 0) = 1.57 whatever its length, and no course gives 0.
void SmartHumanoidAnimationController::ConvertInput() {
    const Vec3 local = rootTransform->DirectionToLocal(input.CamMove);
    turnAmount = std::atan2(local.x, local.z);
    forwardAmount = local.z;
    strafeAmount = local.x;
    // Aiming replaces only the walking amounts; the turn still follows CamMove.
    if (input.AttackState.Aim) {
        forwardAmount = input.InputMove.y;
        strafeAmount = input.InputMove.x;
    }
}

// Adds to the turn only while he hardly walks forward. With the defaults, a look point 120 degrees
// off is past the threshold of 100 and adds 120 * 2 * 0.001 = 0.24.
void SmartHumanoidAnimationController::TurnTowardsLookPoint() {
    if (std::abs(forwardAmount) >= kStandingThreshold) return;
    const Vec3 toLook = rootTransform->DirectionToLocal(lookPos - rootTransform->Position());
    const float angle = std::atan2(toLook.x, toLook.z) * kRadToDeg;
    if (std::abs(angle) > AutoTurnThresholdAngle) turnAmount += angle * AutoTurnSpeed * kAutoTurnScale;
}

// The rate blends from standing to running: at a forward amount of 0.5 it is 270 degrees, so a
// turn of 1 radian over 0.02 seconds rotates him by 5.4 degrees.
void SmartHumanoidAnimationController::ApplyExtraTurnRotation() {
    const float speed = Lerp(StationaryTurnSpeed, MovingTurnSpeed, forwardAmount);
    rootTransform->Rotate(Yaw(speed * turnAmount * Time::Delta()));
}

// The ray starts 0.1 metres above his root and is 0.5 long, so ground counts down to 0.4 metres
// below him.
void SmartHumanoidAnimationController::CheckGround() {
    const bool wasOnGround = onGround;
    // While he rises this fast no ray is cast and the ground flag keeps its last value.
    if (velocity.y >= kGroundedRiseLimit) return;
    onGround = false;
    rbody->SetUsesGravity(true);
    const Vec3 origin = rootTransform->Position() + kUp * kRayLift;
    std::vector<RaycastHit> hits = Physics::RaycastAll(origin, kDown, kRayLength, GroundLayerMask);
    // His own colliders go before the list is cut to five, or they could crowd out the real
    // ground.
    std::erase_if(hits, [&](const RaycastHit& hit) { return hit.Owner->IsWithin(*rootTransform); });
    Physics::SortNearestFirst(hits);
    if (hits.size() > kMaxGroundHits) hits.resize(kMaxGroundHits);
    for (const RaycastHit& hit : hits) {
        if (hit.Collider->IsTrigger()) continue;
        onGround = true;
        const bool ledgeAhead =
            Physics::Raycast(origin, rootTransform->Forward(), kLedgeLookAhead, GroundLayerMask).has_value();
        // He is drawn down only when he is not rising and the short ray ahead hits nothing. The
        // default pull of 1 metre a second moves him at most 2 centimetres in a 0.02 second frame,
        // so he settles instead of snapping.
        if (velocity.y <= 0 && !ledgeAhead) {
            rootTransform->SetPosition(
                MoveTowards(rootTransform->Position(), hit.Point, GroundStickyEffect * Time::Delta()));
            // Only the heading survives, which stands him upright.
            rootTransform->SetRotation(Yaw(rootTransform->EulerAngles().y));
            rbody->SetUsesGravity(false);
        }
        break;
    }
    // Fires once per landing. The speed is still that of the fall, because HandleVelocity zeroes
    // it only later in Move.
    if (!wasOnGround && onGround && OnFallImpactCallback) OnFallImpactCallback(std::abs(velocity.y));
}

// High friction keeps him from sliding while he stands; without friction he doesn't catch on
// things as he moves or falls.
void SmartHumanoidAnimationController::SetFriction() {
    if (!mainCollider) return;
    mainCollider->Material = onGround && !HasMoveInput() ? HighFrictionMaterial : ZeroFrictionMaterial;
}

void SmartHumanoidAnimationController::HandleVelocity() {
    if (onGround) {
        velocity.y = 0;
        // With a course asked for, the horizontal speed from root motion is left as it is.
        if (!HasMoveInput()) velocity.x = velocity.z = 0;
        return;
    }
    // Each frame closes part of the gap to the wanted air speed: 2 * 0.02 = 4 percent in a 0.02
    // second frame.
    const Vec3 steered = Lerp(Horizontal(velocity), input.CamMove * AirSpeed, Clamp01(AirControl * Time::Delta()));
    velocity = WithY(steered, velocity.y);
    rbody->SetUsesGravity(false);
    // Engine gravity is off here, so this force is what pulls him down. At the default multiplier
    // of 2 it is 2 - 1 = 1 times gravity, scaled by his mass.
    rbody->AddForce(Physics::kGravity * (GravityMultiplier - 1) * rbody->Mass());
}

void SmartHumanoidAnimationController::UpdateAnimator() {
    Animator& animator = *controlledAnimator;
    const AttackState& attack = input.AttackState;
    animator.ApplyRootMotion = onGround;
    animator.SetBool("Strafe", attack.Aim);
    animator.SetFloat("StrafeDir", strafeAmount);
    animator.SetFloat("Forward", forwardAmount, kParameterDamping, Time::Delta());
    animator.SetFloat("Turn", turnAmount, kParameterDamping, Time::Delta());
    animator.SetBool("IsMoving", strafeAmount >= kMovingThreshold || std::abs(forwardAmount) > kMovingThreshold);
    animator.SetBool("OnGround", onGround);
    animator.Speed = AnimSpeedMultiplier;
    // Cleared every frame and set again below only while a melee attack lasts.
    animator.SetBool("DoMelee", false);
    if (isRobot) animator.SetBool("DoSmash", false);

    if (attack.MeleeAttackState == MeleeAttackState::None) {
        animator.SetInteger("RangedWeaponType", static_cast<int>(attack.RangedWeaponType));
        animator.SetBool("RangedWeaponShoot", attack.RangedAttackState == RangedAttackState::Shoot);
        animator.SetBool("RangedWeaponRecharge", attack.RangedAttackState == RangedAttackState::Recharge);
        return;
    }
    animator.SetBool("DoMelee", true);
    // A robot smashes when no player or robot is close in front, and otherwise uses ordinary
    // melee. The smash leaves the melee integers untouched.
    if (isRobot && SmashPrefab && !HasRobotInFront()) {
        animator.SetBool("DoSmash", true);
        animator.SetBool("DoMelee", false);
        return;
    }
    animator.SetInteger("Melee", static_cast<int>(attack.MeleeAttackState));
    animator.SetInteger("MeleeWeaponType", static_cast<int>(attack.MeleeWeaponType));
}

// Displacement over frame time gives speed: 0.03 metres in 0.02 seconds is 1.5 metres a second.
// The vertical speed stays the body's own, so falling and landing are not disturbed.
void SmartHumanoidAnimationController::ApplyRootMotion() {
    // Paused, the animation moves nothing, and dividing by the frame would fill the body with NaN.
    if (!controlledAnimator || !rbody || Time::Delta() == 0) return;
    rootTransform->SetRotation(controlledAnimator->RootRotation());
    if (!onGround) return;
    const Vec3 walked = Horizontal(controlledAnimator->DeltaPosition()) * MoveSpeedMultiplier / Time::Delta();
    rbody->SetVelocity(WithY(walked, rbody->Velocity().y));
}

void SmartHumanoidAnimationController::InverseKinematics() {
    if (!controlledAnimator) return;
    controlledAnimator->SetLookAtWeight(LookAtWeights.weight, LookAtWeights.bodyWeight, LookAtWeights.headWeight,
                                        LookAtWeights.eyesWeight, LookAtWeights.clampWeight);
    controlledAnimator->SetLookAtPosition(LookTarget ? LookTarget->Position() : lookPos);
}

}  // namespace Game
