/*
 * Deals melee damage through trigger colliders that are switched on for part of a swing. A caller
 * picks a blow with GetMeleeAttackState and passes it to MeleeAttack, which schedules the
 * switching. A trigger that meets a collider finds the entity behind it, filters it and hands it
 * to the weapon's InflictDamageEvent. The unscaled delay and lengths are stored during a one-time
 * setup, so that speed changes start from the same base.
 */
#include "game/combat/weapons/melee_weapon.h"
#include "game/character/entity_manager.h"

#include "engine/physics/collider.h"
#include "game/character/player/player.h"
#include "game/population/body_part_damage_reciever.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/ragdoll/ragdoll_damage_reciever.h"
#include "game/population/ragdoll/ragdoll_status.h"

namespace Game {
namespace {

// A body part or a ragdoll bone stands for a whole character, so those are tried before an entity
// on the collider itself.
Ref<HitEntity> VictimBehind(const Collider& collider) {
    if (const Ref<BodyPartDamageReciever> part = collider.Get<BodyPartDamageReciever>()) return part->RerouteEntity;
    if (const Ref<RagdollDamageReciever> bone = collider.Get<RagdollDamageReciever>()) return bone->RdStatus;
    return collider.Get<HitEntity>();
}

}  // namespace

void MeleeDamageTrigger::Init(MeleeWeapon& weapon) {
    DamageTrigger = Get<Collider>();
    owner = GetInParents<HitEntity>(Inactive::Include);
    parentWeapon = weapon;
}

void MeleeDamageTrigger::SetAttackStatus(bool on) {
    // Cleared only on switching on, so a victim struck in the last swing can be struck again in
    // this one.
    if (on) hitedObjectsList.clear();
    if (DamageTrigger) DamageTrigger->SetEnabled(on);
}

void MeleeDamageTrigger::OnTriggerEnter(Collider& other) {
    const Ref<HitEntity> victim = VictimBehind(other);
    if (!victim || !CanHit(*victim)) return;
    // Listed before the damage is dealt, so that a second collider of the same victim is refused
    // during this swing.
    hitedObjectsList.push_back(victim);
    const Vec3 hitPos = Position();
    const Vec3 hitVector = Normalized(victim->Position() + victim->NPCShootVectorOffset() - hitPos);
    if (const auto inflict = parentWeapon->InflictDamageEvent)
        inflict(*parentWeapon, owner, *victim, hitPos, hitVector, 0);
    parentWeapon->PlayHitSound(hitPos);
}

// Refuses the wielder, victims already struck in this swing and friendly factions; without an
// owner nothing can be hit.
bool MeleeDamageTrigger::CanHit(HitEntity& victim) const {
    if (!owner || owner == &victim || std::ranges::count(hitedObjectsList, Ref<HitEntity>(victim)) > 0) return false;
    return FactionsManager::Instance()->GetRelations(owner->Faction, victim.Faction) != Relations::Friendly;
}

void MeleeWeapon::OnStart() {
    SetUpOnce();
    if (player) UpdateDelay(player->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed));
}

// Runs from whichever comes first of OnStart, Init and UpdateStats. A second run would take an
// already scaled AttackDelay as the base.
void MeleeWeapon::SetUpOnce() {
    if (std::exchange(isSetUp, true)) return;
    Weapon::OnStart();
    // Read after Weapon::OnStart, which turns a missing delay into 1.
    baseDelay = AttackDelay;
    for (const MeleeAnim& animation : MeleeAnimations) {
        animationsLength.push_back(animation.AnimationLength);
        animation.DamageTrigger->Init(*this);
    }
    SetDamage(Damage);
    SwitchTriggersOff();
}

void MeleeWeapon::Init() {
    Weapon::Init();
    SetUpOnce();
    // A pooled weapon may have had another wielder.
    for (const MeleeAnim& animation : MeleeAnimations) animation.DamageTrigger->Init(*this);
    DamageTriggerActivator(true);
    SetDamage(Damage);
}

void MeleeWeapon::UpdateStats(const Player& wielder) {
    SetUpOnce();
    const float speed = wielder.stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    if (speed > meleeWeaponPlayerAttackSpeed) UpdateDelay(speed);
}

void MeleeWeapon::UpdateDelay(float speed) {
    meleeWeaponPlayerAttackSpeed = speed;
    AttackDelay = baseDelay / speed;
    for (std::size_t i = 0; i < MeleeAnimations.size(); ++i)
        MeleeAnimations[i].AnimationLength = animationsLength[i] / speed;
}

void MeleeWeapon::SetDamage(float damage) {
    Damage = damage;
    for (const MeleeAnim& animation : MeleeAnimations) animation.DamageTrigger->Damage = damage;
}

void MeleeWeapon::DamageTriggerActivator(bool active) {
    SwitchTriggersOff();
    for (const MeleeAnim& animation : MeleeAnimations) animation.DamageTrigger->Host().SetActive(active);
}

void MeleeWeapon::SwitchTriggersOff() {
    for (const MeleeAnim& animation : MeleeAnimations) {
        if (animation.DamageTrigger) animation.DamageTrigger->SetAttackStatus(false);
    }
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() const {
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    return MeleeAnimations.empty() ? MeleeAttackState::None : Dice().Pick(MeleeAnimations).AnimationState;
}

void MeleeWeapon::MeleeAttack(int attackState) {
    constexpr float kWindUpShare = 0.2f;
    if (!IsLive()) return;
    for (const MeleeAnim& animation : MeleeAnimations) {
        if (static_cast<int>(animation.AnimationState) != attackState) continue;
        lastAttackTime = Time::Now();
        // For a length of 0.5 the trigger goes on after 0.1 seconds and off after 0.5.
        StartRoutine(SwitchAfter(animation.AnimationLength * kWindUpShare, animation.DamageTrigger, true));
        StartRoutine(SwitchAfter(animation.AnimationLength, animation.DamageTrigger, false));
        Raise(PerformAttackEvent);
    }
    constexpr float AlarmRange = 5;  ///< Metres.
    if (player) EntityManager::Instance()->OverallAlarm(player, {}, Position(), AlarmRange);
}

Routine MeleeWeapon::SwitchAfter(float seconds, Ref<MeleeDamageTrigger> trigger, bool on) {
    co_await Seconds{seconds};
    trigger->SetAttackStatus(on);
}

}  // namespace Game
