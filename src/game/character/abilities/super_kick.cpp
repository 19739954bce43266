#include "game/character/abilities/super_kick.h"
#include "game/character/player/player_manager.h"
#include "game/population/dummy_driver.h"

#include "game/camera/input/control_names.h"
#include "game/camera/input/controls.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/props/character_props_controller.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/population/body_part_damage_reciever.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/ragdoll/ragdoll_damage_reciever.h"
#include "game/population/ragdoll/ragdoll_parts.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"
#include "game/vehicles/bikes/drivable_motorcycle.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/robot/transformer.h"

namespace Game {
namespace {

constexpr float kCooldown = 3;            ///< Seconds.
constexpr float kBiteTime = 1.167f;       ///< Seconds.
constexpr float kFinishingDamage = 1000;  ///< To someone who lies on the ground.
constexpr float kPushHeight = 1;          ///< Metres.

void Sound(Vec3 position, TypeOfSound type) { PointSoundManager::Instance()->PlaySoundAtPoint(position, type); }

}  // namespace

void SuperKick::OnCreate() {
    animationController = GetInParents<AnimationController>();
    player = GetInParents<Player>();
}

void SuperKick::Reset() {
    isAbleToKick = *isInKickState = false;
    ShowButtons(false);
}

void SuperKick::OnTriggerStay(Collider& other) {
    if (isAbleToKick || other.IsTrigger()) return;
    isAbleToKick = true;
    lastTarget = other.Host();
}

void SuperKick::OnTriggerExit(Collider& other) {
    if (lastTarget == &other.Host()) isAbleToKick = *isInKickState = false;
}

void SuperKick::OnPhysicsStep() {
    // A target that is destroyed or goes back to its pool never leaves the trigger.
    if (!lastTarget || !lastTarget->IsActive() ||
        Distance(lastTarget->Position(), player->Position()) > MaxKickDistance) {
        lastTarget = nullptr;
        isAbleToKick = false;
    }
    kickTimer -= Time::Delta();
}

bool SuperKick::KickConditions() const {
    if (player->MoveToCar || (player->Transformer && player->Transformer->transformating)) return false;
    const bool isGrounded = animationController->AnimOnGround() && !player->IsSwiming;
    const bool isEnoughStamina = player->stats.stamina.Current >= static_cast<float>(staminaForKick);
    return isAbleToKick && isGrounded && isEnoughStamina && player->IsLive() && kickTimer < 0;
}

void SuperKick::OnFrame() {
    if (KickConditions() && Controls::GetButtonDown(ControlNames::SuperKickName)) {
        WindUp("DoAbility");
        Bite();
    }
    if (KickConditions() && Controls::GetButtonDown(ControlNames::SuperSlapName)) WindUp("DoSlap");
    ShowButtons(KickConditions() && !CharacterPropsController::IsSkating());
}

void SuperKick::ShowButtons(bool shown) const {
    for (const Ref<Object>& button : {SuperKickButton, SuperSlapButton}) {
        if (button) button->SetActive(shown);
    }
}

void SuperKick::WindUp(std::string_view trigger) {
    kickTimer = kCooldown;
    *isInKickState = true;
    animationController->MainAnimator->SetTrigger(trigger);
    player->stats.stamina.SetAmount(-static_cast<float>(staminaForKick));
    CallAfter(TimeOffsetForAnimation, &SuperKick::Kick);
}

void SuperKick::Bite() {
    if (Host().Parent()->Name() != "Dinosaur") return;
    Host().Parent()->Get<Animator>()->SetBool("dobite", true);
    CallAfter(kBiteTime, &SuperKick::StopDinoBiteAnim);
}

void SuperKick::StopDinoBiteAnim() { Host().Parent()->Get<Animator>()->SetBool("dobite", false); }

void SuperKick::Kick() {
    *isInKickState = false;
    if (!lastTarget) return;
    const Ref<HitEntity> victim = lastTarget->Get<HitEntity>();
    if (victim && victim->DeadByDamage(kickDamage)) victim->KilledByAbillity = WeaponNameList::SuperKick;

    const auto* part = dynamic_cast<BodyPartDamageReciever*>(victim.Get());
    const Ref<HumanoidStatusNPC> npc =
        part && part->RerouteEntity ? part->RerouteEntity.As<HumanoidStatusNPC>() : victim.As<HumanoidStatusNPC>();
    if (const Ref<Human> human = victim.As<Human>()) {
        KickHuman(*human);
    } else if (npc) {
        KickNpc(*npc);
    } else if (const Ref<Rigidbody> own = lastTarget->Get<Rigidbody>()) {
        KickBody(*own);
    } else if (const Ref<Rigidbody> whole = lastTarget->GetInParents<Rigidbody>()) {
        const Ref<DrivableCar> car = whole->Get<DrivableCar>();
        if (car) car->ReleaseBrakes();
        const Ref<DrivableMotorcycle> motorcycle = whole->Get<DrivableMotorcycle>();
        if (motorcycle && motorcycle->DummyDriver) {
            whole->SetFrozenRotation({});
            const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
            motorcycle->DummyDriver->DropRagdoll(players ? players->PlayerAsTarget() : nullptr, whole->Host().Up(),
                                                 false, false, 0);
        }
        const bool isMotorcycle = static_cast<bool>(motorcycle);
        Sound(Position(), TypeOfSound::KickCar);
        Push(*whole, isMotorcycle ? multipliers.motorcycle : car ? multipliers.car : multipliers.none);
    } else {
        KickProp(*lastTarget);
    }
}

void SuperKick::KickHuman(Human& victim) const {
    const Ref<Object> ragdoll = victim.ReplaceOnRagdoll(!victim.DeadByDamage(kickDamage), false);
    Hit(victim, kickDamage);
    if (ragdoll) Push(*ragdoll->GetInChildren<Rigidbody>(), multipliers.human);
    Sound(Position(), TypeOfSound::KickHumen);
}

void SuperKick::KickNpc(HumanoidStatusNPC& victim) const {
    // He turns to face the kick, so that he falls on his back.
    victim.Host().SetRotation(LookRotation(Horizontal(Position() - victim.Position())));
    const bool survives = !victim.DeadByDamage(kickDamage);
    const Ref<Object> ragdoll =
        victim.Ragdollable ? victim.ReplaceOnRagdoll(survives, DamageType::MeleeHit, false) : nullptr;
    Hit(victim, kickDamage);
    const Ref<Object> hips = ragdoll ? FindHips(*ragdoll) : nullptr;
    if (const auto body = hips ? hips->Get<Rigidbody>() : nullptr) Push(*body, multipliers.human);
    Sound(Position(), TypeOfSound::KickHumen);
}

void SuperKick::KickBody(Rigidbody& body) const {
    const Ref<Object> hips = HipsAbove(body.Host());
    const Ref<RagdollWakeUper> waker = hips ? hips->GetInChildren<RagdollWakeUper>() : nullptr;
    if (hips) Sound(Position(), TypeOfSound::KickHumen);
    if (const Ref<RagdollDamageReciever> limb = body.Get<RagdollDamageReciever>()) {
        if (waker && waker->CurrentState != RagdollState::Ragdolled) waker->SetRagdollWakeUpStatus(false);
        return Hit(*limb, kFinishingDamage);
    }
    if (waker) waker->DeInitRagdoll(true, true, false);
    Push(hips ? *hips->Get<Rigidbody>() : body, multipliers.ragdoll);
}

void SuperKick::KickProp(Object& prop) const {
    const Ref<PseudoDynamicObject> standing = prop.Get<PseudoDynamicObject>();
    if (!standing) return;
    standing->ReplaceOnDynamic();
    Push(*prop.Get<Rigidbody>(), multipliers.PDO);
    Sound(Position(), TypeOfSound::KickObj);
}

void SuperKick::Hit(HitEntity& victim, float damage) const {
    victim.OnHit(DamageType::MeleeHit, player, damage, victim.Position(), player->Forward());
}

void SuperKick::Push(Rigidbody& body, float multiplier) const {
    const Vec3 force = Forward() * HorizontalPushForce + Host().Up() * VerticalPushForce;
    body.AddForceAtPosition(force * (IgnoreMass ? body.Mass() : 1) * multiplier, Position() + kUp * kPushHeight);
    body.AddTorque(-Host().Up());
}

}  // namespace Game
