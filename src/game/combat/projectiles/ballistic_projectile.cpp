/*
 * Takes a pooled projectile from launch to burst and back to the pool. `Init` sets damage, trail
 * and flight clock; the first contact, or the clock running out, leads to `onHit` and then
 * `DeInit`. That order matters, because the blast needs the owner that retiring clears. The area
 * variant adds a lingering effect by overriding the same steps, and hands its impact direction
 * from contact to burst.
 */
#include "game/combat/projectiles/ballistic_projectile.h"

#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "game/combat/areas/effect_area.h"
#include "game/combat/explosion.h"
#include "game/core/pool/pool_manager.h"

namespace Game {

void BallisticProjectile::OnCreate() { rigidBody = Get<Rigidbody>(); }

void BallisticProjectile::Init(Ref<HitEntity> owner) { Init(owner, 0, kTemplateValue, DamageType::Explosion, 0); }

void BallisticProjectile::Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                               DamageType damageType, float damageReduction) {
    currentOwner = owner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    if (explosionMaxDamage != kTemplateValue) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != kTemplateValue) ProjectileDamage = projectileDamage;
    // The multiplied values are kept apart from the base ones, so a multiplier does not pile up
    // when the projectile is reused: with a damage of 100 and a multiplier of 1.5, each launch
    // gives 150, not 225 the second time.
    finalExplosionDamage = ExplosionDamage * OwnerStat(owner, StatsList::ExplosionDamageMult);
    finalExplosionForce = ExplosionForce * OwnerStat(owner, StatsList::ExplosionForceMult);
    ShowTrail(true);
    if (DetachedTrail) AttachDetachedTrail();
    isFlying = true;
    StartFlightClock();
}

void BallisticProjectile::AttachDetachedTrail() {
    PoolManager& pools = *PoolManager::Instance();
    Object& trail = pools.GetFromPool(DetachedTrail);
    trail.SetParent(Host(), Keep::LocalPose);
    trail.SetLocalPose(kZero, kNoRotation);
    if (const auto particles = trail.Get<ParticleSystem>()) particles->Play();
    detachedTrail = trail;
    // The trail has to leave before the projectile goes into the pool, since as its child it would
    // go along.
    pools.AddBeforeReturnEvent(Host(), {this, &BallisticProjectile::LeaveDetachedTrail});
}

void BallisticProjectile::LeaveDetachedTrail(Object&) {
    if (!detachedTrail) return;
    Object& trail = *detachedTrail;
    detachedTrail = nullptr;
    trail.SetParent(nullptr);
    const Ref<ParticleSystem> particles = trail.Get<ParticleSystem>();
    if (particles) particles->Stop();
    PoolManager& pools = *PoolManager::Instance();
    // Smoke that is still in the air must not come back with the trail's next use.
    pools.AddBeforeReturnEvent(trail, {nullptr, [particles](Object&) {
                                           if (particles) particles->Clear();
                                       }});
    pools.ReturnToPoolWithDelay(trail, DetachedTrailLifeTime);
}

void BallisticProjectile::OnCollisionEnter(const Collision& collision) {
    if (!isFlying) return;
    // Cleared before the contact is handled, so that further contacts of the same flight are
    // ignored.
    isFlying = false;
    OnContact(collision);
}

void BallisticProjectile::OnContact(const Collision& collision) {
    const ContactPoint& contact = collision.Contacts.front();
    if (const auto victim = collision.Other->Get<HitEntity>())
        victim->OnHit(HitDamageType, currentOwner, ProjectileDamage, contact.Point, contact.Normal, DefenceIgnorance);
    onHit();
    DeInit();
}

void BallisticProjectile::onHit() {
    TakeExplosion()->Init(currentOwner, finalExplosionDamage, ExplosionRange, finalExplosionForce);
}

void BallisticProjectile::DeInit() { Retire(); }

void BallisticProjectile::Retire() {
    isFlying = false;
    ShowTrail(false);
    if (rigidBody) {
        rigidBody->SetVelocity(kZero);
        rigidBody->SetAngularVelocity(kZero);
    }
    currentOwner = nullptr;
    PoolManager::Instance()->ReturnToPool(this);
}

void EffectAreaProjectile::OnContact(const Collision& collision) {
    const Vec3 impulse = collision.Impulse;
    // A zero impulse has no direction to normalise, so the contact normal stands in. This must be
    // set before the base call, which runs `onHit` and so reads it.
    impactDirection = SqrLength(impulse) > 0 ? Normalized(impulse) : collision.Contacts.front().Normal;
    BallisticProjectile::OnContact(collision);
}

void EffectAreaProjectile::onHit() {
    TakeExplosion()->Init(currentOwner, ExplosionDamage, ExplosionRange);
    if (!AreaEffectPrefab) return;
    effectArea = PoolManager::Instance()->GetFromPool(AreaEffectPrefab, Position(), LookRotation(impactDirection));
    effectAreaScript = effectArea->Get<EffectArea>();
    if (effectAreaScript) effectAreaScript->Activate(currentOwner);
}

void EffectAreaProjectile::DeInit() {
    if (effectArea) {
        // An effect of 10 seconds with the default delay of 5 keeps the area for 15, although the
        // projectile itself goes back at once.
        const float duration = effectAreaScript ? effectAreaScript->EffectDuration : 0;
        PoolManager::Instance()->ReturnToPoolWithDelay(effectArea, ReturnToPoolDelay + duration);
    }
    effectArea = nullptr;
    effectAreaScript = nullptr;
    // Reset for the next use, since a burst by the clock has no contact and turns the area by this
    // value.
    impactDirection = kUp;
    Retire();
}

}  // namespace Game
