/*
 * Lets the hero kick or slap the object in front of him, with a delay between the press and the
 * blow. The trigger callbacks choose a target, the physics step drops it when it is gone or too
 * far off and runs the cooldown down, and the frame step checks the conditions and starts the
 * wind-up. When the delay is over, Kick looks at what the target is and hands it to one handler
 * for people, loose bodies, vehicles or props. The handlers set the force multiplier for their
 * kind before they push, and share the hit position noted at the start of the blow.
 */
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
#include "game/population/npc/base_npc.h"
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

// The cooldown, the target and a blow already on its way are left as they are.
void SuperKick::Reset() {
    isAbleToKick = *isInKickState = false;
    ShowButtons(false);
}

void SuperKick::OnTriggerStay(Collider& other) {
    // The first solid collider becomes the target and keeps that place while isAbleToKick holds;
    // others in the trigger are ignored until then.
    if (isAbleToKick || other.IsTrigger()) return;
    isAbleToKick = true;
    lastTarget = other.Host();
}

void SuperKick::OnTriggerExit(Collider& other) {
    // Only the target's own leaving counts. lastTarget is kept, so a blow already wound up can
    // still land on someone who has stepped out, as long as he stays within MaxKickDistance.
    if (lastTarget == &other.Host()) isAbleToKick = *isInKickState = false;
}

void SuperKick::OnPhysicsStep() {
    // A target that is destroyed or goes back to its pool never leaves the trigger.
    if (!lastTarget || !lastTarget->IsActive() ||
        Distance(lastTarget->Position(), player->Position()) > MaxKickDistance) {
        lastTarget = nullptr;
        isAbleToKick = false;
    }
    // Runs on below zero, which is what KickConditions waits for.
    kickTimer -= Time::Delta();
}

bool SuperKick::KickConditions() const {
    if (player->MoveToCar || (player->Transformer && player->Transformer->transformating)) return false;
    const bool isGrounded = animationController->AnimOnGround() && !player->IsSwiming;
    // Exactly the price is enough: with the default of 50, a stamina of 50 allows one more kick.
    const bool isEnoughStamina = player->stats.stamina.Current >= static_cast<float>(staminaForKick);
    return isAbleToKick && isGrounded && isEnoughStamina && player->IsLive() && kickTimer < 0;
}

void SuperKick::OnFrame() {
    if (KickConditions() && Controls::GetButtonDown(SuperKickAxisName)) {
        WindUp("DoAbility");
        Bite();
    }
    // The conditions are asked afresh because a kick just above has already reset the cooldown.
    // Pressing both buttons in one frame therefore gives the kick alone.
    if (KickConditions() && Controls::GetButtonDown(ControlNames::SuperSlapName)) WindUp("DoSlap");
    // Asked once more after the presses, so the buttons vanish in the same frame in which a kick
    // begins.
    ShowButtons(KickConditions() && !CharacterPropsController::IsSkating());
}

void SuperKick::ShowButtons(bool shown) const {
    for (const Ref<Object>& button : {SuperKickButton, SuperSlapButton}) {
        // Either button may be left unset.
        if (button) button->SetActive(shown);
    }
}

void SuperKick::WindUp(std::string_view trigger) {
    // Cooldown and stamina are charged at the press, so a blow that finds no target costs as much
    // as one that lands. With the defaults the blow comes after 0.5 of the 3 seconds, well before
    // another wind-up can start.
    kickTimer = kCooldown;
    *isInKickState = true;
    animationController->MainAnimator->SetTrigger(trigger);
    player->stats.stamina.SetAmount(-static_cast<float>(staminaForKick));
    CallAfter(TimeOffsetForAnimation, &SuperKick::Kick);
}

void SuperKick::Bite() {
    if (Host().Parent()->Name() != "Dinosaur") return;
    // A bool stays set in the animator, unlike the trigger used in WindUp, so a second call has to
    // clear it when the bite is over.
    Host().Parent()->Get<Animator>()->SetBool("dobite", true);
    CallAfter(kBiteTime, &SuperKick::StopDinoBiteAnim);
}

void SuperKick::StopDinoBiteAnim() { Host().Parent()->Get<Animator>()->SetBool("dobite", false); }

void SuperKick::Kick() {
    *isInKickState = false;
    // The physics step may have dropped the target during the wind-up.
    if (!lastTarget) return;
    // Noted before a handler can replace or throw the target, because Hit reports this place
    // later.
    hitPosition = lastTarget->Position();
    const Ref<HitEntity> victim = lastTarget->Get<HitEntity>();
    // The cause of death is marked before the damage is dealt, while the health still tells
    // whether this blow will kill.
    if (victim && victim->DeadByDamage(kickDamage)) victim->KilledByAbillity = WeaponNameList::SuperKick;

    // The order of the cases below matters. A limb that leads to an NPC may well have a Rigidbody
    // of its own, and must be treated as the NPC before the test for loose bodies is reached. A
    // Rigidbody on the target itself likewise goes before one on a parent, and a prop is what
    // remains when neither exists.
    const auto* part = dynamic_cast<BodyPartDamageReciever*>(victim.Get());
    const Ref<HumanoidStatusNPC> throughPart =
        part && part->RerouteEntity ? part->RerouteEntity.As<HumanoidStatusNPC>() : Ref<HumanoidStatusNPC>{};
    if (const Ref<Human> human = victim.As<Human>()) {
        KickHuman(*human);
    } else if (throughPart) {
        KickNpc(*throughPart, true);
    } else if (const Ref<HumanoidStatusNPC> npc = victim.As<HumanoidStatusNPC>()) {
        // His own status, hit without a limb between: he falls all the same.
        KickNpc(*npc, false);
    } else if (const Ref<Rigidbody> own = lastTarget->Get<Rigidbody>()) {
        KickBody(*own);
    } else if (const Ref<Rigidbody> whole = lastTarget->GetInParents<Rigidbody>()) {
        KickVehicle(*whole);
    } else {
        KickProp(*lastTarget);
    }
}

void SuperKick::KickHuman(Human& victim) {
    currentMultipler = multipliers.human;
    // Whether he survives has to be asked before Hit takes the health away. If no ragdoll comes
    // back, he is hurt but not pushed.
    const Ref<Object> ragdoll = victim.ReplaceOnRagdoll(!victim.DeadByDamage(kickDamage), false);
    Hit(victim, kickDamage);
    if (ragdoll) Push(*ragdoll->GetInChildren<Rigidbody>(), currentMultipler);
    Sound(Position(), TypeOfSound::KickHumen);
}

void SuperKick::KickNpc(HumanoidStatusNPC& victim, bool throughPart) {
    currentMultipler = multipliers.human;
    // He turns on the hero, and goes back to his own ways once he has lost him.
    if (victim.BaseNPC) victim.BaseNPC->AttackBack(player);
    // Kick has marked only the limb, so the NPC behind it gets its mark here, and a different one.
    if (throughPart && victim.DeadByDamage(kickDamage)) victim.KilledByAbillity = WeaponNameList::Ability;
    // One who cannot become a ragdoll is still hurt below, but not turned or pushed. With the
    // default damage, a health of 150 passes 50 on to the ragdoll, and a health of 80 passes on
    // -20.
    if (victim.Ragdollable) {
        // He turns to face the kick, so that he falls on his back.
        victim.Host().SetRotation(LookRotation(Horizontal(Position() - victim.Position())));
        // The ragdoll already carries what the kick leaves him, so that he gets up hurt, or not at all.
        victim.ReplaceOnRagdoll(victim.HealthStat().Current - kickDamage);
        const Ref<Object> hips = victim.GetRagdollHips();
        if (const auto body = hips ? hips->Get<Rigidbody>() : nullptr) Push(*body, currentMultipler);
    }
    Hit(victim, kickDamage);
    Sound(Position(), TypeOfSound::KickHumen);
}

void SuperKick::KickBody(Rigidbody& body) {
    // A ragdoll's limb takes the finishing damage instead of kickDamage and gets no push.
    if (const Ref<RagdollDamageReciever> limb = body.Get<RagdollDamageReciever>()) {
        const Ref<Object> hips = HipsAbove(body.Host());
        const Ref<RagdollWakeUper> waker = hips ? hips->GetInChildren<RagdollWakeUper>() : nullptr;
        if (waker && waker->CurrentState != RagdollState::Ragdolled) waker->SetRagdollWakeUpStatus(false);
        Hit(*limb, kFinishingDamage);
        return Sound(Position(), TypeOfSound::KickHumen);
    }
    const Ref<Object> hips = HipsAbove(body.Host());
    if (hips) {
        if (const Ref<RagdollWakeUper> waker = hips->GetInChildren<RagdollWakeUper>())
            waker->DeInitRagdoll(true, true, false);
        Sound(Position(), TypeOfSound::KickHumen);
    }
    currentMultipler = multipliers.ragdoll;
    // For a ragdoll the hips are pushed in place of the piece that was touched. They must have a
    // Rigidbody.
    Push(hips ? *hips->Get<Rigidbody>() : body, currentMultipler);
}

void SuperKick::KickVehicle(Rigidbody& whole) {
    // A body that belongs to no vehicle takes the push of a loose body, not whatever the last kick used.
    currentMultipler = multipliers.none;
    if (const Ref<DrivableVehicle> vehicle = whole.Get<DrivableVehicle>()) {
        if (const Ref<DrivableCar> car = vehicle.As<DrivableCar>()) car->ReleaseBrakes();
        Sound(Position(), TypeOfSound::KickCar);
        currentMultipler = multipliers.car;
    }
    // Runs after the general vehicle case, so where both match, the motorcycle's multiplier is the
    // one that counts.
    if (const Ref<DrivableMotorcycle> motorcycle = whole.Get<DrivableMotorcycle>()) {
        if (motorcycle->DummyDriver) {
            whole.SetFrozenRotation({});
            const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
            // The rider is thrown off before the push, which then goes to the machine. Without a
            // PlayerManager he is dropped with no target.
            motorcycle->DummyDriver->DropRagdoll(players ? players->PlayerAsTarget() : nullptr, whole.Host().Up(),
                                                 false, false, 0);
        }
        currentMultipler = multipliers.motorcycle;
    }
    Sound(Position(), TypeOfSound::KickCar);
    Push(whole, currentMultipler);
}

void SuperKick::KickProp(Object& prop) {
    const Ref<PseudoDynamicObject> standing = prop.Get<PseudoDynamicObject>();
    // Anything else that is fixed in place gives neither movement nor sound.
    if (!standing) return;
    // Must come before the push: Kick gets here only when it found no Rigidbody on the target or
    // its parents, and Push needs one.
    standing->ReplaceOnDynamic();
    currentMultipler = multipliers.PDO;
    Push(*prop.Get<Rigidbody>(), currentMultipler);
    Sound(Position(), TypeOfSound::KickObj);
}

void SuperKick::Hit(HitEntity& victim, float damage) const {
    victim.OnHit(DamageType::MeleeHit, player, damage, hitPosition, player->Forward());
}

void SuperKick::Push(Rigidbody& body, float multiplier) const {
    const Vec3 force = Forward() * HorizontalPushForce + Host().Up() * VerticalPushForce;
    // Multiplying by the mass cancels it out of the acceleration. With the defaults and a
    // multiplier of 1, a body of 80 kilograms gets 56000 forward and 20000 up, which is 700 and
    // 250 per kilogram as for any other. The force acts one metre above the kicker's own position,
    // so it can also set the body spinning.
    body.AddForceAtPosition(force * (IgnoreMass ? body.Mass() : 1) * multiplier, Position() + kUp * kPushHeight);
    body.AddTorque(-Host().Up());
}

}  // namespace Game
