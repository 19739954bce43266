#pragma once

#include "game/character/hit_entity.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

class RagdollStatus;

/// One bone of a living ragdoll. Its hits and hard knocks count against the whole body.
class RagdollDamageReciever : public HitEntity {
public:
    Ref<RagdollStatus> RdStatus;
    Ref<Object> RecieverSensor;  ///< Pooled; only on the chest.
    Ref<Object> rootParent;      ///< The ragdoll's root.
    float DamageMultiplier = 1;

    void DeInit();
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = kZero, Vec3 hitVector = kZero,
               float defenceReduction = 0) override;

    Ref<Rigidbody> BodyPartRigidbody() const;
    /// Metres a second.
    float Magnitude() const;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnDie(DamageType) override {}

    bool CanBeHurtBy(const Collider& other) const;
};

}  // namespace Game
