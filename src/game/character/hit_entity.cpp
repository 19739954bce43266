/*
 * Carries a hit from the moment it lands to the death it may cause. Defence scales the damage, the
 * last-hit fields are written, and only then does the health fall and do the events go out, so
 * that handlers and the death code read the hit in progress. Death runs once in a life, until
 * `Initialization` or `Resurrect` clears the flag and registers the body again.
 */
#include "game/character/hit_entity.h"

#include "game/character/entity_manager.h"
#include "game/combat/effects/hit_effects.h"
#include "game/core/session/debug_log.h"
#include "game/missions/game_event_manager.h"

namespace Game {

void HitEntity::Initialization(bool setUpHealth) {
    DiedEvent.Clear();
    Dead = false;
    // A body from the pool starts a new life: how the last one ended must not count for this one.
    KilledByAbillity = WeaponNameList::None;
    if (setUpHealth) HealthStat().Setup();
    EntityManager::Instance()->Register(*this);
    LastDamageType = DamageType::Instant;
}

void HitEntity::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                      float defenceReduction) {
    if (Dead) return;
    // The attacker's reduction can wipe out the defence but not turn it into extra damage. With a
    // defence of 0.5, a hit of 100 does 70 at a reduction of 0.2, and 100 at 0.6.
    damage -= damage * std::max(Defence.GetValue(damageType) - defenceReduction, 0.0f);
    LastHitOwner = owner;
    LastHitVector = hitVector;
    LastDamage = damage;
    LastDamageType = damageType;

    if (!Immortal) {
        HealthStat().Change(-damage);
        OnHitEvent(owner);
        if (HealthStat().Current <= 0) {
            LogDebug("Died 2");
            OnDie(damageType);
        }
        DamageEvent(damage, owner);
    }
    SpecifficEffect(hitPos);
}

void HitEntity::OnDie(DamageType) {
    // Flag and test in one step: a second call, even from a `DiedEvent` handler, stops here.
    if (std::exchange(Dead, true)) return;
    LogDebug("NPC Dead");
    EntityManager::Instance()->OnDeath(*this);
    DiedEvent();
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny())
        hub->Event->NpcKilledEvent(Position(), Faction, this, LastHitOwner);
}

void HitEntity::Resurrect() {
    if (!std::exchange(Dead, false)) return;
    Health.Setup();
    EntityManager::Instance()->Register(*this);
    ResurrectedEvent();
}

bool HitEntity::OnHealthPickUp(float hp) {
    if (!Dead && HealthStat().Current < HealthStat().Max) HealthStat().Change(hp);
    return false;
}

void HitEntity::SpecifficEffect(Vec3 hitPos) {
    // Falls, fires and the like name no point.
    if (hitPos == kZero) return;
    const Ref<BaseHitEffect> blood = BloodHitEffect::Instance(), sparks = SparksHitEffect::Instance();
    if (const Ref<BaseHitEffect> effect = HitEffect == HitEffectType::Blood ? blood : sparks) effect->Emit(hitPos);
}

}  // namespace Game
