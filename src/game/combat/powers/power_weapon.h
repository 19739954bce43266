#pragma once

#include "engine/physics/physics.h"
#include "game/character/hit_entity.h"
#include "game/combat/weapons/weapon.h"

namespace Game {

/// A power of the hero. It hurts by touch, so it has no use for a weapon's attacks.
class PowerWeapon : public Weapon {
public:
    float DefenceIgnorance = 0;

    void Attack(Ref<HitEntity> owner) override;
    void Attack(Ref<HitEntity> owner, Vec3 direction) override;
    void Attack(Ref<HitEntity> owner, Ref<HitEntity> victim) override;

protected:
    /// Deals `Damage`, as an attack by the player, unless it is he.
    void Hurt(HitEntity& victim, DamageType type, Vec3 point);
};

/// A power that hurts what lies along its z axis, by `Damage` in every frame.
class RayPower : public PowerWeapon {
public:
    float MaxLength = 0;  ///< Metres.
    LayerMask layer;
    DamageType HitDamageType = DamageType::Energy;

protected:
    /// Returns what the ray met, whether or not that can be hurt.
    std::optional<RaycastHit> Burn();
};

class FlameController : public RayPower {
private:
    void OnFrame() override { Burn(); }
};

}  // namespace Game
