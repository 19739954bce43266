#pragma once

#include "game/character/hit_entity.h"
#include "game/economy/stats_list.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

class Explosion;

/// A pooled shell, rocket or grenade. It lives from its launch to its first contact, and then goes back to its pool.
class Projectile : public Component {
public:
    /// Passed as a damage, it keeps the template's value.
    static constexpr float kTemplateValue = -1;

    Template ExplosionPrefab;
    Ref<Object> Trail;           ///< Shown while it flies.
    float ExplosionRange = 5;    ///< Metres.
    float ExplosionDamage = 0;   ///< At the centre of the blast.
    float ExplosionForce = 0;    ///< At the centre of the blast.
    float ProjectileDamage = 0;  ///< To what it strikes.
    DamageType HitDamageType = DamageType::Explosion;
    float DefenceIgnorance = 0;

    /// Blows up where it is.
    virtual void onHit() = 0;
    virtual void Init(Ref<HitEntity> owner) = 0;
    virtual void Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
                      float damageReduction) = 0;
    /// Puts it back in its pool.
    virtual void DeInit() = 0;

protected:
    /// Seconds after which one that has met nothing, having gone up or out to sea, bursts where it is.
    static constexpr float kLongestFlight = 20;

    /// However it flies, it does not fly for ever. Its clock stops when it goes back to its pool.
    void StartFlightClock() { StartRoutine(EndFlight()); }
    /// Spends a blast from its pool here.
    Ref<Explosion> TakeExplosion() const;
    void ShowTrail(bool value) const;
    /// The player's skill with explosives, or 1 for anyone else.
    static float OwnerStat(const Ref<HitEntity>& owner, StatsList stat);

private:
    Routine EndFlight();
};

}  // namespace Game
