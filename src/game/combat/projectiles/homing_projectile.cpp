/*
 * Flies a rocket in one of two ways. Launched like a shell, it coasts on the velocity it was
 * given, and only its collider is looked after. Launched at a place or a target, it climbs to the
 * first point and then homes, each leg being covered by `MoveAlong`. Contact, arrival or the
 * flight clock leads to `onHit` and then `DeInit`, which also clears the mode flags, as the next
 * launch relies on.
 */
#include "game/combat/projectiles/homing_projectile.h"

#include "engine/physics/physics.h"
#include "game/combat/explosion.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/body_part_damage_reciever.h"

namespace Game {
namespace {

constexpr float kArmingDistance = 1.2f;  ///< Metres from the launcher before a straight flier can strike.
constexpr float kAtFirstPoint = 0.1f;    ///< Metres.
constexpr float kAtEndPosition = 0.01f;  ///< Metres.

}  // namespace

void HomingProjectile::OnCreate() {
    rigidbody = Get<Rigidbody>();
    sphereCollider = Get<SphereCollider>();
}

void HomingProjectile::Init(Ref<HitEntity> owner) { Init(owner, 0, kTemplateValue, DamageType::Explosion, 0); }

void HomingProjectile::Init(Ref<HitEntity> owner, float, float projectileDamage, DamageType damageType,
                            float damageReduction) {
    // Fired like a shell it keeps the blast of its template.
    Launch(owner, kTemplateValue, projectileDamage, damageType, damageReduction);
    currentTargetPos = startPosition + FirstPoint;
    isSimple = true;
}

void HomingProjectile::Init(Vec3 position, Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                            DamageType damageType, float damageReduction) {
    Launch(owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    endPosition = position;
    havePosition = true;
    homingToFirstPos = true;
}

void HomingProjectile::Init(Ref<HitEntity> target, Ref<HitEntity> owner, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction) {
    Launch(owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    const Ref<BodyPartDamageReciever> part = target.As<BodyPartDamageReciever>();
    // A body part stands for the entity it reroutes to. `haveTarget` records that there was one,
    // so an empty reference later means that it is gone.
    currentTarget = part ? part->RerouteEntity : target;
    haveTarget = static_cast<bool>(currentTarget);
    homingToFirstPos = true;
}

void HomingProjectile::Launch(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                              DamageType damageType, float damageReduction) {
    ShowTrail(true);
    startPosition = Position();
    currentTargetPos = startPosition + Rotation() * FirstPoint;
    homingStep = 0;
    currentOwner = owner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    if (explosionMaxDamage != kTemplateValue) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != kTemplateValue) ProjectileDamage = projectileDamage;
    // Switched off until the rocket is clear of its launcher; otherwise it could burst on whoever
    // fires it.
    if (sphereCollider) sphereCollider->SetEnabled(false);
    isFlying = true;
    StartFlightClock();
}

void HomingProjectile::OnPhysicsStep() {
    if (isSimple) return ArmWhenClear();
    if (homingToFirstPos) return ClimbToFirstPoint();
    if (homingToTarget) HomeOnTarget();
}

void HomingProjectile::ArmWhenClear() const {
    // A straight flier has no first point to reach, so distance from the launch alone arms it.
    if (sphereCollider && Distance(Position(), startPosition) >= kArmingDistance) sphereCollider->SetEnabled(true);
}

void HomingProjectile::ClimbToFirstPoint() {
    MoveAlong(currentTargetPos);
    Face(currentTargetPos);
    if (Distance(Position(), currentTargetPos) > kAtFirstPoint) return;
    // The second leg is measured from here. Without resetting both values, the share of the way
    // would still count the metres of the climb.
    startPosition = Position();
    homingStep = 0;
    if (sphereCollider) sphereCollider->SetEnabled(true);
    homingToFirstPos = false;
    homingToTarget = true;
}

void HomingProjectile::HomeOnTarget() {
    if (haveTarget && !currentTarget) {
        // What it chased is gone: it makes for the place where that was last seen.
        haveTarget = false;
        havePosition = true;
    }
    if (haveTarget) {
        // Stored anew at each step, so that the last value remains when the target disappears.
        endPosition = currentTarget->Position() + currentTarget->NPCShootVectorOffset();
        MoveAlong(endPosition);
        Face(currentTarget->Position());
    } else {
        MoveAlong(endPosition);
        Face(endPosition);
    }
    // One that arrives without touching anything bursts there, or it would never go back to its pool.
    if (Distance(Position(), endPosition) <= kAtEndPosition) BurstAndReturn();
}

void HomingProjectile::Face(Vec3 point) {
    // Right on it there is no way to look, and it keeps its heading.
    if (Distance(Position(), point) > kAtEndPosition) Host().LookAt(point);
}

void HomingProjectile::MoveAlong(Vec3 goal) {
    // Metres flown on this leg, turned below into a share of its length: at a speed of 10 and a
    // delta of 0.02 seconds, 50 steps make 10 metres, or half of a 20-metre way. Since the goal is
    // passed in each time, a moving target swings the whole line and not just the rest of it.
    homingStep += Time::Delta() * Speed;
    const float way = Distance(startPosition, goal);
    const Vec3 next = way > 0 ? Lerp(startPosition, goal, homingStep / way) : goal;
    // The velocity is the gap to the next point divided by one step, so a gap of 0.2 metres with a
    // step of 0.02 seconds gives 10 metres a second.
    if (rigidbody) {
        // The simulation carries it there, so that it meets what lies on the way instead of jumping past it.
        rigidbody->SetVelocity((next - Position()) / Time::kPhysicsStep);
    } else {
        Host().SetPosition(next);
    }
}

void HomingProjectile::OnCollisionEnter(const Collision& collision) {
    if (!isFlying) return;
    const ContactPoint& contact = collision.Contacts.front();
    if (const auto victim = collision.Other->Get<HitEntity>())
        victim->OnHit(DamageType::Explosion, currentOwner, ProjectileDamage, contact.Point, contact.Normal, 0);
    BurstAndReturn();
}

void HomingProjectile::BurstAndReturn() {
    // Cleared first, so that a second contact does not burst it again. The blast comes before
    // `DeInit`, which drops the owner it names.
    isFlying = false;
    onHit();
    DeInit();
}

void HomingProjectile::onHit() { TakeExplosion()->Init(currentOwner, ExplosionDamage, ExplosionRange); }

void HomingProjectile::DeInit() {
    ShowTrail(false);
    if (rigidbody) {
        rigidbody->SetVelocity(kZero);
        rigidbody->SetAngularVelocity(kZero);
    }
    if (sphereCollider) sphereCollider->SetEnabled(false);
    currentOwner = currentTarget = nullptr;
    isFlying = isSimple = homingToFirstPos = homingToTarget = haveTarget = havePosition = false;
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace Game
