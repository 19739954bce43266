#pragma once

#include "game/character/hit_entity.h"

namespace Game {

/// A shield or a limb with a collider of its own, whose hits count against the whole.
class BodyPartDamageReciever : public HitEntity {
public:
    Ref<HitEntity> RerouteEntity;
    float DamageCounter = 1;  ///< Multiplies all damage but that of blows.

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = kZero, Vec3 hitVector = kZero,
               float defenceReduction = 0) override {
        const float multiplier = damageType == DamageType::MeleeHit ? 1 : DamageCounter;
        RerouteEntity->OnHit(damageType, owner, damage * multiplier, hitPos, hitVector, defenceReduction);
    }
};

}  // namespace Game
