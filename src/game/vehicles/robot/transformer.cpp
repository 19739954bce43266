/*
 * Changes a robot into a pooled car and back, in two routines that Transform starts after checking
 * the delay and the free space. Fold plays the change, then takes the car, shares the robot's
 * health with it and parents the robot to it. Unfold leaves and returns the car first, then plays
 * the change where it stood. `currentForm` switches only near the end of a change, and
 * `transformating` keeps a second one from starting. Init must come before any change, and DeInit
 * before Init can work again.
 */
#include "game/vehicles/robot/transformer.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/camera_manager.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/turning_effects.h"
#include "game/camera/input/input_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/projectiles/dont_go_through_things.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/session/debug_log.h"
#include "game/population/npc/base_controller_npc.h"
#include "game/population/npc/base_npc.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

constexpr AnimatorKey kSpeedMultipler{"SpeedMultipler"}, kTransformating{"Transformating"};
constexpr float kHeadroom = 4;    ///< Metres that unfolding needs above the car.
constexpr float kRayLift = 0.2f;  ///< Metres above the ground that the headroom is measured from.
constexpr float kHitTimerRate = 2;

// Climbs from the part through its parents, and counts an object as within itself.
bool IsWithin(const Object& part, const Object& whole) {
    for (const Object* at = &part; at; at = at->Parent().Get()) {
        if (at == &whole) return true;
    }
    return false;
}

}  // namespace

void Transformer::Init(TransformerForm form) {
    // Makes OnStart harmless after an earlier Init: a robot already set up as a car keeps that
    // form.
    if (inited) return;
    if (DebugLog) LogDebug("Заинициэйтился");
    robotModel->SetActive(true);
    currentForm = form;
    mainAnimator = Get<Animator>();
    transformAnimator = transformationModel->GetInChildren<Animator>(Inactive::Include);
    transformationModel->SetActive(false);
    mainController = Get<AnimationController>();
    baseNpc = Get<BaseNPC>();
    owner = Get<HitEntity>();
    dontGoThroughThings = Get<DontGoThroughThings>();
    rb = Get<Rigidbody>();
    // Only the template's size tells how much room the car needs: after a death the collider is still shrunk.
    if (!std::exchange(colliderRecorded, true)) {
        trColSize = transformationCollider->Size();
        trColCenter = transformationCollider->Center();
    }
    transformationCollider->SetSize(kZero);
    transformationCollider->Host().SetActive(false);
    // Back from a death in the car, it is a robot again, and the car it died in is no longer its.
    if (form == TransformerForm::Robot) ReturnTheCar();
    inited = true;
}

void Transformer::DeInit() {
    StopAllRoutines();
    // A stopped routine never reaches its own last lines, so the flag is cleared here, or
    // Transform would refuse from then on. `car` is kept for the next Init to return.
    transformating = false;
    transformationCollider->Host().SetActive(false);
    transformationModel->SetActive(false);
    inited = false;
}

void Transformer::OnFrame() {
    if (isPlayer && !transformating && InputManager::Instance()->GetInput(InputType::Action, false)) Transform();
    if (mainAnimator) mainAnimator->ApplyRootMotion = !transformating;
}

void Transformer::OnPhysicsStep() {
    // Falls by 2 a second, so from 1 it takes half a second to allow the next light hit's sound,
    // and it stops counting below -1.
    if (hitTimer > -1) hitTimer -= kHitTimerRate * Time::Delta();
    if (!transformating || currentForm != TransformerForm::Robot) return;
    // A fold still counts as Robot until its end. With 3.54 seconds for the change, the box has
    // half its size and half its centre offset after 1.77 seconds.
    const float grown = std::clamp((Time::Now() - transformationStartTime) / timeToTransformation, 0.0f, 1.0f);
    transformationCollider->SetSize(trColSize * grown);
    transformationCollider->SetCenter(trColCenter * grown);
}

void Transformer::Transform(Ref<Object> existingCar, Ref<HitEntity> target) {
    if (transformationTryTime + transformationTryCD > Time::Now() || transformating) return;
    // Set before the space is checked, so a failed attempt also costs the delay and its sound
    // cannot repeat at once.
    transformationTryTime = Time::Now();
    if (currentForm == TransformerForm::Car) {
        if (EnoughSpaceForRobot()) StartRoutine(Unfold(existingCar, target));
    } else if (EnoughSpaceForCar()) {
        StartRoutine(Fold());
    }
    PointSoundManager::Instance()->PlaySoundAtPoint(
        Position(), transformating ? TypeOfSound::TransformationMain : TypeOfSound::Fail);
}

bool Transformer::IsOwnCollider(const Collider& collider, const Object& body) const {
    return IsWithin(collider.Host(), body) || IsWithin(collider.Host(), Host());
}

bool Transformer::EnoughSpaceForCar() const {
    if (currentForm == TransformerForm::Car) return true;
    const Object& box = transformationCollider->Host();
    const Vec3 centre = box.Position() + box.Rotation() * trColCenter;
    // Uses the recorded size, because the collider itself is at zero until a fold makes it grow.
    // The overlap test takes half sizes: 4 metres at scale 1 become 2.
    const Vec3 halfSize = trColSize * box.LocalScale() * 0.5f;
    const auto blockers = Physics::OverlapBox(centre, halfSize, box.Rotation(), SpaceCheckMask.Without(Layer::Terrain));
    return std::ranges::none_of(blockers,
                                [this](const Ref<Collider>& found) { return !IsOwnCollider(*found, Host()); });
}

bool Transformer::EnoughSpaceForRobot() const {
    // Without a parent it rides in no car, and no room is checked.
    if (currentForm == TransformerForm::Robot || !Host().Parent()) return true;
    const Object& holder = *Host().Parent();
    // The spot where StandWhereTheCarIs will put the robot. With the foot at height 10, the ray
    // runs from 10.2 to 14.2, so a ceiling at 13 prevents the change.
    const Vec3 foot = holder.Position() - CarOffsetInWorld() + kUp * kRayLift;
    // All hits are needed, since the first may be the car itself and hide a real obstacle behind
    // it.
    const auto hits = Physics::RaycastAll(foot, kUp, kHeadroom, SpaceCheckMask);
    // The car itself folds away.
    return std::ranges::all_of(hits, [&](const RaycastHit& hit) { return IsOwnCollider(*hit.Collider, holder); });
}

Vec3 Transformer::CarOffsetInWorld() const {
    const Object& self = Host();
    // Added to place the car from the robot and subtracted to place the robot from the car, so
    // both must use this same offset.
    return self.Right() * carOffset.x + self.Up() * carOffset.y + self.Forward() * carOffset.z;
}

Routine Transformer::Fold() {
    transformating = true;
    if (isPlayer) {
        mainController->useIKLook = false;
        CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode("Default");
        if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->Create<SprintShake>().Stop();
    }
    co_await Seconds{timeToTPose};

    mainAnimator->SetEnabled(false);
    transformationStartTime = Time::Now();
    // During the wait above, physics steps may have sized the box from an older start time. It
    // goes back to zero before it is switched on, so that it grows from nothing.
    transformationCollider->SetSize(kZero);
    transformationCollider->Host().SetActive(true);
    // Stays kinematic all the time it is a car; Unfold or ResetToRobotForm releases it.
    rb->SetKinematic(true);
    rb->SetVelocity(kZero);
    robotModel->SetActive(false);
    transformationModel->SetActive(true);
    // The same animation as for unfolding, with its direction reversed.
    transformAnimator->SetFloat(kSpeedMultipler, -animationDirection);
    transformAnimator->SetBool(kTransformating, true);
    co_await Seconds{timeToTransformation};

    transformAnimator->SetBool(kTransformating, false);
    transformationModel->SetActive(false);
    currentForm = TransformerForm::Car;
    // Off before the car appears, so that the box does not stand inside it.
    transformationCollider->Host().SetActive(false);
    if (isPlayer) mainController->ExitAnimEnd();

    car = PoolManager::Instance()->GetFromPool(carPrefab, Position() + CarOffsetInWorld(), Rotation());
    const Ref<VehicleStatus> status = car->Get<DrivableVehicle>()->GetVehicleStatus();
    // Health, defence and faction are handed over before the hero is put in the driver's seat.
    status->ShareHealth(owner);
    status->Defence.Set(owner->Defence);
    status->Faction = owner->Faction;
    if (const Ref<Rigidbody> body = car->Get<Rigidbody>()) body->SetVelocity(rb->Velocity());
    Host().SetParent(*car);

    if (isPlayer) {
        PlayerInteractionsManager::Instance()->InstantEnterVehicle(*car->Get<DrivableVehicle>(), true);
        transformating = false;
        mainController->ExitAnimStart();
    } else {
        transformating = false;
        // The robot's own controller rests while it is a car, and Unfold switches it on again.
        SetNpcControllerEnabled(false);
    }
}

Routine Transformer::Unfold(Ref<Object> existingCar, Ref<HitEntity> target) {
    transformating = true;
    if (existingCar) {
        // Must come before `car` is set: if this Init takes effect, it returns the car still held,
        // which would otherwise be the one just given.
        Init(TransformerForm::Robot);
        car = existingCar;
    }
    rb->SetKinematic(true);
    if (isPlayer) mainController->useIKLook = false;
    SetNpcControllerEnabled(false);
    robotModel->SetActive(false);
    transformationModel->SetActive(true);
    transformAnimator->SetFloat(kSpeedMultipler, animationDirection);
    transformAnimator->SetBool(kTransformating, true);
    // Before the wait, so the car is already gone while the change plays in its place. A car must
    // be held by now, from Fold or from the caller.
    StepOutOfTheCar();

    if (DebugLog) LogDebug("Начал проигрывать трансформацию");
    co_await Seconds{timeToTransformation};
    if (DebugLog) LogDebug("Закончил проигрывать трансформацию");

    transformAnimator->SetBool(kTransformating, false);
    robotModel->SetActive(true);
    transformationModel->SetActive(false);
    mainAnimator->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    rb->SetKinematic(false);
    if (isPlayer) {
        mainController->useIKLook = true;
        mainController->ExitAnimEnd();
    }
    SetNpcControllerEnabled(true);
    // The target is handed over only after the controller is back on, and only if the switch
    // really gave a smart one.
    if (baseNpc && target) {
        baseNpc->ChangeController(BaseNPC::NPCControllerType::Smart);
        if (const auto smart = baseNpc->CurrentControllerAs<SmartHumanoidController>()) {
            smart->AddPersonalTarget(target);
            smart->InitBackToDummyLogic();
        }
    }
    transformating = false;
}

void Transformer::StepOutOfTheCar() {
    if (isPlayer) {
        mainController->ExitAnimStart();
        PlayerInteractionsManager::Instance()->InstantExitVehicle();
    } else {
        Host().SetParent(nullptr);
    }
    // Placed first, because ReturnTheCar clears the `car` that the position is read from.
    StandWhereTheCarIs();
    ReturnTheCar();
}

void Transformer::StandWhereTheCarIs() {
    const Object& holder = *car;
    Host().SetPosition(holder.Position() - CarOffsetInWorld());
    // Only the heading is taken over, so a car on a slope or tipped to its side leaves the robot
    // upright.
    Host().SetRotation(LookRotation(ProjectOnPlane(holder.Forward(), kUp)));
    // Else the guard would see him pass through the car on his way out of it.
    if (dontGoThroughThings) dontGoThroughThings->previousPosition = Position() + dontGoThroughThings->offset;
}

void Transformer::ReturnTheCar() {
    // Cleared before anything else, so a second call finds no car and returns nothing twice.
    const Ref<Object> taken = std::exchange(car, nullptr);
    if (!taken) return;
    // Otherwise the car would go back to the pool still tied to this robot's health, and carry
    // that to its next user.
    taken->Get<DrivableVehicle>()->GetVehicleStatus()->ShareHealth(nullptr);
    PoolManager::Instance()->ReturnToPool(taken);
}

void Transformer::ResetToRobotForm() {
    // The car is held from the end of a fold to the start of an unfolding, and only then does this
    // act.
    if (!car) return;
    StopAllRoutines();
    StepOutOfTheCar();
    // Nothing that a change would have restored may stay as the folding left it.
    robotModel->SetActive(true);
    transformationModel->SetActive(false);
    transformationCollider->Host().SetActive(false);
    mainAnimator->SetEnabled(true);
    rb->SetKinematic(false);
    transformating = false;
    currentForm = TransformerForm::Robot;
    if (isPlayer) mainController->ExitAnimEnd();
    SetNpcControllerEnabled(true);
}

void Transformer::SetNpcControllerEnabled(bool enabled) const {
    if (const Ref<BaseControllerNPC> controller = baseNpc ? baseNpc->CurrentController() : nullptr)
        controller->SetEnabled(enabled);
}

void Transformer::Effects(const Collision& collision) {
    if (collision.Contacts.empty() || !collision.Other) return;
    const Layer layer = collision.Other->GetLayer();
    if (layer == Layer::Terrain) return;
    const Vec3 point = collision.Contacts.front().Point;
    // Only the speed along the contact normal counts: scraping along a wall at 20 gives about 0
    // and stays silent, while hitting it head on gives 20.
    const float impact = std::abs(Dot(collision.RelativeVelocity, collision.Contacts.front().Normal));
    if (impact <= relativeSpeedForHitSmallDynamic) return;
    PointSoundManager& sounds = *PointSoundManager::Instance();
    if (layer == Layer::Character) return sounds.PlaySoundAtPoint(point, TypeOfSound::CarHitHuman);
    if (layer != Layer::SmallDynamic) return;
    // Without a body the sound goes by impact: 10 gives the plain hit, 30 and more the strong one.
    // With a body, only one lighter than 5 sounds, and not again until the timer has run below
    // zero.
    if (!collision.OtherBody) {
        sounds.PlaySoundAtPoint(point,
                                impact < relativeSpeedForStrongHit ? TypeOfSound::CarHit : TypeOfSound::StrongCarHit);
    } else if (collision.OtherBody->Mass() < 5 && hitTimer < 0) {
        sounds.PlaySoundAtPoint(point, TypeOfSound::CarHitHuman);
        hitTimer = 1;
    }
}

}  // namespace Game
