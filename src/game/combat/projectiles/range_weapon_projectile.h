#pragma once

#include "game/combat/weapons/ranged_weapon.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

class Projectile;

/// A launcher: its shots are shells and rockets from a pool rather than rays.
class RangeWeaponProjectile : public RangedWeapon {
public:
    /// Metres. Aimed at something nearer, it bursts there at once.
    static constexpr float MinDistanceForShoot = 1;
    /// Metres from the camera of the aim at nothing.
    static constexpr float kAimAtNothing = 100;

    Template Projectile;
    float ProjectileSpeedRate = 50;  ///< Metres a second.
    float CurveRate = 0;             ///< Share of the launch speed that is added upwards.
    Ref<Rigidbody> BaseRigidbody;    ///< Of the vehicle that carries it, whose speed the shots share.

    /// At the crosshair.
    void Attack(Ref<HitEntity> owner) override;
    void Attack(Ref<HitEntity> owner, Vec3 direction) override;
    using RangedWeapon::Attack;
    /// A homing rocket that makes for the place.
    void HomingAttack(Ref<HitEntity> owner, Vec3 targetPosition);
    /// A homing rocket that chases the target.
    void HomingAttack(Ref<HitEntity> owner, Ref<HitEntity> target);
    /// Whether its projectile homes; one that does not is launched straight at the target.
    bool LaunchesHoming() const;

private:
    Vec3 CarrierVelocity() const;
    const Object& MuzzleOrSelf() const { return Muzzle ? *Muzzle : Host(); }
    /// A projectile at the muzzle, sent off in the direction.
    void Launch(Ref<HitEntity> owner, Vec3 direction);
    Ref<Game::Projectile> TakeProjectile() const;
    /// Too near to launch: the blast of a shell, at once.
    void BurstAt(Ref<HitEntity> owner, const CastResult& shot, Vec3 aim) const;
};

}  // namespace Game
