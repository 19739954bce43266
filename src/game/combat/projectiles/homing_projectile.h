#pragma once

#include "game/combat/projectiles/projectile.h"

namespace Engine {
class SphereCollider;
}

namespace Game {

/// A rocket that first climbs to a point beside its launcher, and then steers to a target or a place. Launched like a
/// ballistic shell, it only flies straight.
class HomingProjectile : public Projectile {
public:
    Vec3 FirstPoint;   ///< From the launch point along its right, up and forward axes.
    float Speed = 10;  ///< Metres a second.

    void onHit() override;
    void Init(Ref<HitEntity> owner) override;
    void Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
              float damageReduction) override;
    void Init(Vec3 position, Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction);
    void Init(Ref<HitEntity> target, Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction);
    void DeInit() override;

    bool IsHoming() const { return homingToFirstPos || homingToTarget; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Launch(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
                float damageReduction);
    void ArmWhenClear() const;
    void ClimbToFirstPoint();
    void HomeOnTarget();
    /// So far along the straight way from where this leg began, as the simulation moves it.
    void MoveAlong(Vec3 goal);
    void Face(Vec3 point);
    void BurstAndReturn();

    Vec3 startPosition;
    Vec3 currentTargetPos;  ///< The first point.
    Vec3 endPosition;
    float homingStep = 0;
    Ref<HitEntity> currentTarget;
    Ref<HitEntity> currentOwner;
    bool isFlying = false;
    bool isSimple = false;
    bool homingToFirstPos = false;
    bool homingToTarget = false;
    bool haveTarget = false;
    bool havePosition = false;
    Ref<Rigidbody> rigidbody;
    Ref<SphereCollider> sphereCollider;
};

}  // namespace Game
