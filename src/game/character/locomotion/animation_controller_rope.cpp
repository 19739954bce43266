/*
 * Shoots the rope from the hero and carries out what it catches: he flies to a wall, or pulls an
 * object towards him. HandleRopeStage advances the action by ropeState while ropeIsActive holds.
 * ShootRope walks along the aim and HookOnto picks a wall or a draggable thing, storing it in
 * target, which the later stages read. A wall leads through FlyStarting and Flying to
 * RopeFlyFinish or RopeFlyCancel, and a draggable thing through DragStarting to Drag. These
 * endings go through EndRopeAction, which frees the rope for the next shot.
 */
#include "engine/render/camera.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_mode.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/locomotion/rope.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/props/character_props_controller.h"
#include "game/character/target_manager.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/population/dummy_driver.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/ragdoll/ragdoll_parts.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"
#include "game/vehicles/bikes/drivable_motorcycle.h"
#include "game/vehicles/cars/drivable_car.h"

namespace Game {
namespace {

/// A ragdoll is yanked by one part, which has to take the rest along.
constexpr float kRagdollPull = 6;

/// Metres a second towards the hero: strongest from 50 m, nothing from 1 m and from 99 m.
float ForceScale(float distance) { return distance - 0.01f * Square(distance) - 1; }

void PlayRopeSound(Vec3 position) { PointSoundManager::Instance()->PlaySoundAtPoint(position, TypeOfSound::RopeShoot); }

}  // namespace

void AnimationController::HandleRopeStage() {
    // Other code can end the rope by clearing ropeIsActive alone, as the wall grab does in flight,
    // so a stage left over must not run on the next shot.
    if (!ropeIsActive) ropeState = RopeShootState::Default;
    if (flyCameraEnabled && (onGround || IsWallClimbing())) {
        CameraManager::Instance()->ResetCameraMode();
        // SetHasWall speaks to the camera only when its value changes. After the mode is reset it
        // would stay silent, so the wall setting is given again here.
        if (hasWall) CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode("WallClimb");
        flyCameraEnabled = false;
    }
    HideShowButtons();

    if (!ropeIsActive) {
        if (!input.shootRope || !IsRopeCooledDown()) return;
        // He lets go of the wall before the shot, since HookOnto refuses to drag anything while he
        // is climbing.
        if (IsWallClimbing()) JumpOffTheWall();
        ropeIsActive = true;
    }
    switch (ropeState) {
        case RopeShootState::FlyStarting: return RopeFlyStart();
        case RopeShootState::DragStarting: return Drag();
        case RopeShootState::Flying: return RopeFlying();
        // An active rope in the default stage with no press has nothing left to do, so it is
        // released.
        case RopeShootState::Default: return input.shootRope ? ShootRope() : EndRopeAction();
    }
}

void AnimationController::HideShowButtons() {
    constexpr float kReturnDelay = 0.5f;
    if (SprintButton) SprintButton->SetActive(!ropeIsActive && !IsWallClimbing());
    const bool canShoot = player->stats.stamina.Current >= StaminaCost && animState != AnimState::MoveAim &&
                          !CharacterPropsController::HasProp();
    // The buttons vanish at once but return only after the delay has been counted. One step in
    // which he may not shoot sets the count back to zero.
    for (const Ref<Object>& button : ShootRopeButtons)
        canShoot ? ActivateObjectWithDelay(*button, kReturnDelay) : button->SetActive(false);
    if (!canShoot) activateTimer = 0;
}

void AnimationController::ActivateObjectWithDelay(Object& button, float delay) {
    if (button.IsActiveSelf()) return;
    if (delay > activateTimer) {
        // The timer counts calls, not clock time, so this has to be called once per physics step
        // for the delay to be in seconds.
        activateTimer += Time::kPhysicsStep;
        return;
    }
    button.SetActive(true);
    activateTimer = 0;
}

void AnimationController::ShootRope() {
    constexpr float kTooClose = 1;
    constexpr float kSteepestShot = 0.01f;  ///< Keeps the reach finite straight up.
    if (isLaser || isFlame) return;
    if (!RopeAnimationsFinished()) return EndRopeAction();
    if (!IsRopeCooledDown()) return;
    // The cooldown starts before the outcome is known, so a miss costs as much waiting as a hit.
    cooldownStartTime = Time::Now();

    const Ray ray = CameraManager::Instance()->SorelCamera->ScreenRay(TargetManager::Instance()->RopeAimPosition());
    // Limits the reach over the ground rather than along the ray. With a maximum of 50, a shot 60
    // degrees up has a horizontal part of 0.5 and reaches 100; straight up, the floor of 0.01 caps
    // it at 5000.
    const float length = maxRopeXZDistance / std::max(Length(Horizontal(ray.Direction)), kSteepestShot);
    auto hits = Physics::RaycastAll(ray.Origin, ray.Direction, length,
                                    WallsLayerMask | DragLayerMask | DoNotShootThroughThisLayerMask);
    // The loop below takes the first hit that will do and stops at the first barrier, which is
    // right only when the hits run from near to far.
    Physics::SortNearestFirst(hits);
    FaceLevel(ray.Direction);
    PlayRopeSound(Position());

    for (const RaycastHit& hit : hits) {
        // A barrier ends the search, so nothing behind it can be caught. A hit that HookOnto
        // refuses does not: the next one is tried.
        if (DoNotShootThroughThisLayerMask.Has(hit.Collider->GetLayer())) break;
        if (!hit.Owner->HasTag("Player") && hit.Distance > kTooClose && HookOnto(hit)) return;
    }
    rope->ShootFail(ray.Direction, length, ropeExpandTime, ropeStraighteningTime);
    if (onGround || isSuperFlying) MainAnimator->SetTrigger("RopeFail");
    EndRopeAction();
}

bool AnimationController::HookOnto(const RaycastHit& hit) {
    // Overwritten for each candidate, so after a shot in which HookOnto refused every hit, target
    // holds the last one tried and not something caught.
    target = hit;
    const Layer layer = hit.Collider->GetLayer();
    if (!isSuperFlying && EnableClimbWalls && WallsLayerMask.Has(layer) && IsClimbAngle(hit.Normal)) {
        // A shot through a roof may find the face of the house next door, where it meets this one inside: there is
        // no room to hang there, and the next thing along the shot is looked at instead.
        if (!HasRoomOnWall(hit)) return false;
        // The rope is drawn to the point really hit, while he flies to that point less
        // targetOffset.
        target.Point -= targetOffset;
        rope->ShootTarget(hit.Point, ropeExpandTime, ropeStraighteningTime);
        BeginRopeFlyStage();
        return true;
    }
    if (!DragLayerMask.Has(layer) || IsWallClimbing() || gliding) return false;
    movingTargetOffset = hit.Point - hit.Collider->Position();
    rope->ShootMovingTarget(hit.Collider->Host(), movingTargetOffset, ropeExpandTime, ropeStraighteningTime);
    BeginDragStage();
    return true;
}

// Tests the place where RopeFlyFinish would put him, so kWallDistance must be the same in both.
// Two small spheres, at the feet and 1 m above, must touch no solid wall; triggers and his own
// colliders do not count.
bool AnimationController::HasRoomOnWall(const RaycastHit& hit) const {
    constexpr float kWallDistance = 0.5f, kChestHeight = 1, kRoom = 0.2f;
    const Vec3 feet = hit.Point - targetOffset + hit.Normal * kWallDistance;
    for (const Vec3 place : {feet, feet + kUp * kChestHeight}) {
        for (const Ref<Collider>& solid : Physics::OverlapSphere(place, kRoom, WallsLayerMask)) {
            if (!solid->IsTrigger() && !solid->Host().IsWithin(Host())) return false;
        }
    }
    return true;
}

bool AnimationController::RopeAnimationsFinished() const {
    const StateInfo state = MainAnimator->CurrentState();
    return !state.IsName("RopeDrag") && !state.IsName("Fail");
}

// Reached only once something is hooked, so a miss leaves the stamina alone. The startTime set
// here is what RopeFlyStart and Drag measure their delays from.
void AnimationController::BeginRopeStage(RopeShootState stage, AnimatorKey trigger) {
    player->stats.stamina.SetAmount(-StaminaCost);
    startTime = Time::Now();
    ropeState = stage;
    MainAnimator->SetTrigger(trigger);
}

void AnimationController::BeginRopeFlyStage() {
    constexpr float kHopSpeed = 10;
    BeginRopeStage(RopeShootState::FlyStarting, "ShootRopeFly");
    rbody->SetUsesGravity(false);
    // Takes him off the ground as well as asking whether he stood on it, because RopeFlying
    // cancels the flight while onGround is set. Already in the air, he gets no hop.
    if (!std::exchange(onGround, false)) return;
    velocity.y = kHopSpeed;
    JumpEvent();
}

void AnimationController::BeginDragStage() { BeginRopeStage(RopeShootState::DragStarting, "ShootRopeDrag"); }

void AnimationController::RopeFlyStart() {
    if (Time::Now() - startTime <= flyStartDelay) return;
    // If he came to a wall during the delay he holds on to that one. The trigger is taken back so
    // that the flying animation does not start while he hangs there.
    if (hasWall) {
        MainAnimator->ResetTrigger("ShootRopeFly");
        animState = AnimState::WallClimb;
        rope->Disable();
        return EndRopeAction();
    }
    // Clears both the body's speed and the controller's own, so that the hop and any earlier
    // motion do not bend the starting impulse.
    rbody->SetVelocity(velocity = kZero);
    CameraManager::Instance()->SetMode(Modes::Type::Fly, true);
    flyCameraEnabled = true;
    rbody->AddForce(targetDirection() * ropeStartForce, ForceMode::Impulse);
    ropeState = RopeShootState::Flying;
}

void AnimationController::RopeFlying() {
    constexpr float kLevelWithTarget = 0.5f;
    constexpr float kArrivalSteps = 10;
    Host().LookAt(target.Point);
    rbody->AddForce(targetDirection() * ropeForce);
    if (player) player->PutWeaponAway();
    if (std::abs(target.Point.y - Position().y) < kLevelWithTarget && rbody->Velocity().y != 0)
        velocity = Horizontal(rbody->Velocity());

    // The order matters: ground, wall or jump cancels even when he is about to arrive, and a new
    // shot is considered only when neither applies.
    if (onGround || hasWall || input.jump) {
        RopeFlyCancel();
    } else if (targetDistance() < Length(rbody->Velocity()) * Time::Delta() * kArrivalSteps) {
        // He counts as arrived when the distance is less than ten frames of travel: at 20 m/s and
        // 0.02 s a frame, within 4 m. A fixed small radius could be overshot at speed.
        RopeFlyFinish();
    } else if (input.shootRope && IsRopeCooledDown()) {
        RopeFlyReshoot();
    }
}

// ropeIsActive stays set across the new shot. If it hooks, a new stage begins; if it misses,
// ShootRope ends the action.
void AnimationController::RopeFlyReshoot() {
    ropeState = RopeShootState::Default;
    ShootRope();
}

// Also called from OnCollisionEnter, which first writes the contact into target. He is placed half
// a metre off the surface, facing it, so target.Normal must point out of the wall.
void AnimationController::RopeFlyFinish() {
    constexpr float kWallDistance = 0.5f;
    rbody->SetVelocity(velocity = kZero);
    animState = AnimState::WallClimb;
    Host().SetPose(target.Point + target.Normal * kWallDistance, LookRotation(-target.Normal));
    rope->Disable();
    EndRopeAction();
}

void AnimationController::RopeFlyCancel() {
    // RopeFlying tilts him towards the target, so he is levelled before he falls or lands. His
    // speed is left as it is.
    FaceLevel(Forward());
    rope->Disable();
    EndRopeAction();
}

void AnimationController::EndRopeAction() {
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
}

void AnimationController::Drag() {
    constexpr float kVehiclePull = 1.5f;
    if (Time::Now() - startTime <= dragDelay) return;
    rope->Decrease();
    // Done before anything is looked up, so the early return below cannot leave the rope busy.
    EndRopeAction();
    const Ref<Object> dragged = target.Owner;
    // The target was caught dragDelay earlier and may have gone or been switched off since.
    if (!dragged || !dragged->IsActive()) return;

    // The order of the cases decides what is done, since the first match wins. An NPC that is dead
    // or cannot become a ragdoll fails its test and goes on to the cases below.
    if (const auto prop = dragged->Get<PseudoDynamicObject>()) {
        // Must come before the Rigidbody is fetched, as the prop is made dynamic by this call.
        prop->ReplaceOnDynamic();
        const Vec3 pull = kUp * dragVerticalSpeedComponent - targetDirection() * ForceScale(targetDistance());
        prop->Get<Rigidbody>()->AddForceAtPosition(pull, target.Point, ForceMode::VelocityChange);
    } else if (const auto human = dragged->Get<Human>()) {
        const Ref<Object> ragdoll = human->ReplaceOnRagdoll(true, false);
        // The pull goes to the first body found in the ragdoll, and its joints have to bring the
        // rest.
        if (ragdoll) Push(*ragdoll->GetInChildren<Rigidbody>(), kRagdollPull, kRagdollPull, kZero);
    } else if (const auto npc = dragged->Get<HumanoidStatusNPC>(); npc && npc->Ragdollable && !npc->IsDead()) {
        // He turns on the hero, and goes back to his own ways once he has lost him.
        if (npc->BaseNPC) npc->BaseNPC->AttackBack(player);
        dragged->SetRotation(LookRotation(Horizontal(Position() - dragged->Position())));
        npc->ReplaceOnRagdoll(true, DamageType::Bullet);
        const Ref<Object> hips = npc->GetRagdollHips();
        if (const auto body = hips ? hips->Get<Rigidbody>() : nullptr) Push(*body, kRagdollPull, kRagdollPull, kZero);
    } else if (const auto part = dragged->Get<Rigidbody>(); part && dragged->GetLayer() == Layer::SmallDynamic) {
        DragRagdollPart(*part);
    } else if (const auto body = dragged->GetInParents<Rigidbody>()) {
        if (const auto car = body->Get<DrivableCar>()) car->ReleaseBrakes();
        if (const auto motorcycle = body->Get<DrivableMotorcycle>(); motorcycle && motorcycle->DummyDriver) {
            // The freeze on the motorcycle's rotation is lifted as its rider is dropped, so that
            // the pull can tip it over.
            body->SetFrozenRotation({});
            const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
            motorcycle->DummyDriver->DropRagdoll(players ? players->PlayerAsTarget() : nullptr, body->Host().Up(),
                                                 false, false, 0);
        }
        Push(*body, kVehiclePull, 1, movingTargetOffset);
    }
}

void AnimationController::DragRagdollPart(Rigidbody& part) {
    // Climbs the parents until it meets a hips object; when there is none, hips ends null and the
    // part itself is pulled.
    Ref<Object> hips = part.Host();
    while (hips && hips->Name() != "rig:Hips" && hips->Name() != "hips") hips = hips->Parent();
    const Ref<Rigidbody> hipsBody = hips ? hips->Get<Rigidbody>() : nullptr;
    if (const auto waker = hips ? hips->GetInChildren<RagdollWakeUper>() : nullptr;
        waker && waker->CurrentState != RagdollState::Ragdolled) {
        waker->SetRagdollWakeUpStatus(false);
    }
    Push(hipsBody ? *hipsBody : part, kRagdollPull, kRagdollPull, hips ? hips->Position() - part.Position() : kZero);
}

// Sets the body moving towards the hero and upwards. A velocity change ignores mass, so a car and
// a ragdoll differ only by their multipliers. At 10 m ForceScale gives 10 - 1 - 1 = 8, and a
// ragdoll's factor of 6 makes it 48 m/s.
void AnimationController::Push(Rigidbody& body, float directionMultiplier, float upMultiplier, Vec3 offset) {
    const Vec3 lift = kUp * dragVerticalSpeedComponent * upMultiplier;
    const Vec3 pull = -targetDirection() * ForceScale(targetDistance()) * directionMultiplier;
    // The old motion is wiped first, so the result depends on the distance and not on how fast the
    // thing was already moving.
    body.SetVelocity(kZero);
    body.AddForceAtPosition(lift + pull, body.Position() + offset, ForceMode::VelocityChange);
}

}  // namespace Game
