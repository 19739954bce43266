/*
 * Deals the damage of the hero's powers. A ray is cast, the entity it meets is looked up, and
 * `Hurt` then passes the damage on, raises the alarm and reports the attack to the factions. The
 * ordinary attacks only write to the log.
 */
#include "game/combat/powers/power_weapon.h"

#include "game/character/entity_manager.h"
#include "game/core/session/debug_log.h"
#include "game/population/factions/factions_manager.h"

namespace Game {

void PowerWeapon::Attack(Ref<HitEntity>) { LogDebug("owner"); }

void PowerWeapon::Attack(Ref<HitEntity>, Vec3) { LogDebug("direction"); }

void PowerWeapon::Attack(Ref<HitEntity>, Ref<HitEntity>) { LogDebug("victim"); }

void PowerWeapon::Hurt(HitEntity& victim, DamageType type, Vec3 point) {
    if (victim.Host().HasTag("Player")) return;
    if (!player) SetWeaponOwner(EntityManager::Instance()->Player());
    victim.OnHit(type, WeaponOwner(), Damage, point, kZero, DefenceIgnorance);
    constexpr float kAlarmRange = 20;  ///< Metres.
    EntityManager::Instance()->OverallAlarm(WeaponOwner(), victim, point, kAlarmRange);
    PlayHitSound(point);
    if (const auto factions = FactionsManager::Instance()) factions->PlayerAttackHuman(victim);
}

std::optional<RaycastHit> RayPower::Burn() {
    const auto hit = Physics::Raycast(Position(), Forward(), MaxLength, layer);
    // Frames go on while the game is paused.
    if (!hit || Time::Delta() == 0) return hit;
    // The struck collider is asked first, so a part with its own hit entity takes the damage
    // instead of the object that owns it.
    Ref<HitEntity> victim = hit->Collider->Get<HitEntity>();
    if (!victim) victim = hit->Owner->Get<HitEntity>();
    if (victim) Hurt(*victim, HitDamageType, hit->Point);
    return hit;
}

}  // namespace Game
