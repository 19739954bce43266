/*
 * Passes what strikes one bone on to the RagdollStatus that the whole body shares. Direct hits are
 * scaled by the bone's multiplier; collisions are filtered by CanBeHurtBy and use the speed of
 * impact as their damage. Once DeInit has cleared RdStatus, neither reaches the body's health.
 */
#include "game/population/ragdoll/ragdoll_damage_reciever.h"

#include "engine/physics/physics.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/ragdoll/ragdoll_status.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"

namespace Game {

void RagdollDamageReciever::DeInit() {
    RdStatus = nullptr;
    if (RecieverSensor) PoolManager::Instance()->ReturnToPool(std::exchange(RecieverSensor, {}));
}

Ref<Rigidbody> RagdollDamageReciever::BodyPartRigidbody() const { return Get<Rigidbody>(); }

float RagdollDamageReciever::Magnitude() const { return Length(BodyPartRigidbody()->Velocity()); }

void RagdollDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos,
                                  Vec3 hitVector, float defenceReduction) {
    if (RdStatus) RdStatus->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    SpecifficEffect(hitPos);
}

void RagdollDamageReciever::OnCollisionEnter(const Collision& collision) {
    constexpr float OnCollisionKnockingTreshold = 6;  ///< Metres a second.
    // RdStatus is tested first because CanBeHurtBy dereferences it.
    if (!RdStatus || !CanBeHurtBy(*collision.Other)) return;
    const ContactPoint& contact = collision.Contacts.front();
    // Speed along the contact normal is what counts: sliding at 10 while closing at 2 gives 2,
    // below the threshold.
    const float impact = std::abs(Dot(collision.RelativeVelocity, contact.Normal));
    if (impact >= OnCollisionKnockingTreshold)
        RdStatus->OnHit(DamageType::Collision, {}, impact, contact.Point, contact.Normal);
}

bool RagdollDamageReciever::CanBeHurtBy(const Collider& other) const {
    constexpr LayerMask kScenery{Layer::Terrain, Layer::SimpleStaticObject, Layer::ComplexStaticObject};
    if (other.Host().IsWithin(*rootParent)) return false;
    // Scenery hurts him only while he is limp, not while the get-up blend or clip moves his bones
    // against the ground.
    if (kScenery.Has(other.GetLayer())) return RdStatus->wakeUper->CurrentState == RagdollState::Ragdolled;
    return Faction != Faction::Player || other.GetLayer() != Layer::SmallDynamic;
}

}  // namespace Game
