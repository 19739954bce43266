#pragma once

#include "game/character/defence.h"
#include "game/combat/weapon_name_list.h"
#include "game/economy/stats/character_stat.h"
#include "game/population/faction.h"

namespace Game {

enum class HitEffectType { Blood, Sparks };

/// Anything that can be hurt. All damage in the game enters through `OnHit`.
class HitEntity : public Component {
public:
    HitEntity() { Health.Name = "Health"; }

    Game::Faction Faction = Faction::NoneFaction;
    Ref<Collider> MainCollider;
    HitEffectType HitEffect = HitEffectType::Blood;
    bool Immortal = false;  ///< Hits are recorded, but do not hurt.
    CharacterStat Health;
    Game::Defence Defence;
    float ExperienceForAKill = 100;
    Vec3 NpcShootVectorOffset;  ///< Where shooters aim, in its own axes.

    bool Dead = false;
    bool IsInWater = false;
    WeaponNameList KilledByAbillity = WeaponNameList::None;
    Vec3 LastHitVector;
    float LastDamage = 0;  ///< After defence.
    Ref<HitEntity> LastHitOwner;
    DamageType LastDamageType = DamageType::Instant;

    Event<Ref<HitEntity>> OnHitEvent;
    /// After the death that the hit may have caused.
    Event<float, Ref<HitEntity>> DamageEvent;
    Event<> DiedEvent, ResurrectedEvent;

    /// The health that it uses: its own, or the one it shares, as a robot's car form shares the robot's.
    CharacterStat& HealthStat() { return healthHolder ? healthHolder->Health : Health; }
    const CharacterStat& HealthStat() const { return healthHolder ? healthHolder->Health : Health; }
    /// Hits then hurt the holder's health; none gives it its own back.
    void ShareHealth(Ref<HitEntity> holder) { healthHolder = holder; }

    /// For a new life from a pool: it forgets who waited for its death.
    virtual void Initialization(bool setUpHealth = true);
    /// `defenceReduction` is how much of the defence the attacker ignores.
    virtual void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = kZero,
                       Vec3 hitVector = kZero, float defenceReduction = 0);
    virtual void Drowning(float waterHeight, float drowningDamageCounter) {}
    virtual void Resurrect();
    /// A hit of twice its health, which defence and `Immortal` still count against.
    void Die(Ref<HitEntity> lastHitOwner = {}) { OnHit(DamageType::Instant, lastHitOwner, 2 * HealthStat().Current); }
    bool OnHealthPickUp(float hp);
    void OnDieEventCaller() { OnDie(DamageType::Energy); }

    bool IsDead() const { return Dead; }
    bool DeadByDamage(float damage) const { return damage >= HealthStat().Current; }
    /// `NpcShootVectorOffset` in the world's axes.
    Vec3 NPCShootVectorOffset() const { return Rotation() * NpcShootVectorOffset; }

protected:
    virtual void OnDie(DamageType damageType);
    virtual void SpecifficEffect(Vec3 hitPos);

private:
    Ref<HitEntity> healthHolder;
};

}  // namespace Game
