#pragma once

#include "game/combat/projectiles/projectile.h"

namespace Game {

class EffectArea;

/// Flies as it was thrown, and blows up at the first thing that it touches, the ground included.
class BallisticProjectile : public Projectile {
public:
    Template DetachedTrail;           ///< Particles that it drags along and leaves behind.
    float DetachedTrailLifeTime = 2;  ///< Seconds that they linger after the blast.

    void onHit() override;
    void Init(Ref<HitEntity> owner) override;
    void Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
              float damageReduction) override;
    void DeInit() override;

    float FinalExplosionDamage() const { return finalExplosionDamage; }

protected:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
    /// At the first contact only.
    virtual void OnContact(const Collision& collision);
    /// Stops it and ends this use of it.
    void Retire();

    Ref<Rigidbody> rigidBody;
    Ref<HitEntity> currentOwner;
    float finalExplosionDamage = 0;
    float finalExplosionForce = 0;

private:
    void AttachDetachedTrail();
    void LeaveDetachedTrail(Object& projectile);

    Ref<Object> detachedTrail;
    bool isFlying = false;
};

/// Leaves a lingering area where it bursts: a patch of fire, a cloud of gas.
class EffectAreaProjectile : public BallisticProjectile {
public:
    Template AreaEffectPrefab;
    float ReturnToPoolDelay = 5;  ///< Seconds that the area is kept after its effect ends.

    void onHit() override;
    void DeInit() override;

protected:
    void OnContact(const Collision& collision) override;

private:
    Ref<Object> effectArea;
    Ref<EffectArea> effectAreaScript;
    Vec3 impactDirection = kUp;
};

}  // namespace Game
