/*
 * Turns an attack into a flying projectile or an immediate blast. The camera-aimed attack finds a
 * point to aim at, and then either bursts there at once or launches a shell from the muzzle
 * towards it. The others are given a direction, a place or a target; a homing template gets that
 * goal itself, and any other is launched straight at it. Each attack first asks `PrepareAttack`
 * and fires nothing when that refuses.
 */
#include "game/combat/projectiles/range_weapon_projectile.h"
#include "game/character/entity_manager.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/character/target_manager.h"
#include "game/combat/explosion.h"
#include "game/combat/projectiles/homing_projectile.h"
#include "game/core/pool/pool_manager.h"

namespace Game {

Vec3 RangeWeaponProjectile::CarrierVelocity() const { return BaseRigidbody ? BaseRigidbody->Velocity() : kZero; }

Ref<Projectile> RangeWeaponProjectile::TakeProjectile() const {
    const Object& muzzle = MuzzleOrSelf();
    return PoolManager::Instance()->GetFromPool<Game::Projectile>(Projectile, muzzle.Position(), muzzle.Rotation());
}

void RangeWeaponProjectile::Attack(Ref<HitEntity> owner) {
    if (!PrepareAttack()) return;
    const TargetManager& aiming = *TargetManager::Instance();
    const CastResult shot = aiming.ShootFromCamera(*owner, ScatterVector(), AttackDistance, this, true);
    // When nothing was hit, a point `kAimAtNothing` along the camera's ray stands in for the hit
    // position, to give the muzzle something to converge on.
    const Vec3 aim = shot.TargetObject ? shot.HitPosition : aiming.Camera->Position() + shot.HitVector * kAimAtNothing;
    if (shot.TargetObject && shot.RayLength < MinDistanceForShoot) {
        BurstAt(owner, shot, aim);
    } else {
        const Object& muzzle = MuzzleOrSelf();
        const Vec3 direction = aim - muzzle.Position();
        // An aim point close to the camera can lie behind the muzzle. With the muzzle facing (0,
        // 0, 1) and a direction of (1, 0, -0.5) the product is -0.5, so the shell follows the
        // camera's ray instead of flying backwards.
        Launch(owner, Dot(direction, muzzle.Forward()) < 0 ? shot.HitVector : direction);
    }
    if (player && ShootAlarmRange > 0)
        EntityManager::Instance()->OverallAlarm(owner, shot.HitEntity, MuzzleOrSelf().Position(), ShootAlarmRange);
}

void RangeWeaponProjectile::Attack(Ref<HitEntity> owner, Vec3 direction) {
    if (PrepareAttack()) Launch(owner, direction);
}

void RangeWeaponProjectile::Launch(Ref<HitEntity> owner, Vec3 direction) {
    const Ref<Game::Projectile> shell = TakeProjectile();
    if (const auto body = shell->Get<Rigidbody>()) {
        // A speed rate of 20 and a curve rate of 0.1, fired along (0, 0, 1), give (0, 2, 20). The
        // carrier's velocity is added, so a shell fired on the move keeps that motion.
        const Vec3 launch = CarrierVelocity() + ProjectileSpeedRate * (Normalized(direction) + kUp * CurveRate);
        body->AddForce(launch, ForceMode::VelocityChange);
    }
    shell->Init(owner, Game::Projectile::kTemplateValue, Damage, WeaponDamageType, DefenceIgnorence);
}

void RangeWeaponProjectile::BurstAt(Ref<HitEntity> owner, const CastResult& shot, Vec3 aim) const {
    // The template's own values: the skills of whoever fires do not count at point-blank range.
    const Game::Projectile& shell = *Projectile.Get<Game::Projectile>();
    // Where the ray met something without a hit entity, only the blast follows.
    if (shot.HitEntity) shot.HitEntity->OnHit(shell.HitDamageType, owner, shell.ProjectileDamage, aim, shot.HitVector);
    PoolManager::Instance()
        ->GetFromPool<Explosion>(shell.ExplosionPrefab, aim)
        ->Init(owner, shell.ExplosionDamage, shell.ExplosionRange, shell.ExplosionForce);
}

bool RangeWeaponProjectile::LaunchesHoming() const { return static_cast<bool>(Projectile.Get<HomingProjectile>()); }

void RangeWeaponProjectile::HomingAttack(Ref<HitEntity> owner, Vec3 targetPosition) {
    if (!PrepareAttack()) return;
    if (!LaunchesHoming()) return Launch(owner, targetPosition - MuzzleOrSelf().Position());
    TakeProjectile().As<HomingProjectile>()->Init(targetPosition, owner, Game::Projectile::kTemplateValue, Damage,
                                                  WeaponDamageType, DefenceIgnorence);
}

void RangeWeaponProjectile::HomingAttack(Ref<HitEntity> owner, Ref<HitEntity> target) {
    if (!PrepareAttack() || !target || target == owner) return;
    if (!LaunchesHoming()) return Launch(owner, target->Position() - MuzzleOrSelf().Position());
    TakeProjectile().As<HomingProjectile>()->Init(target, owner, Game::Projectile::kTemplateValue, Damage,
                                                  WeaponDamageType, DefenceIgnorence);
}

}  // namespace Game
