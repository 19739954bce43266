/*
 * Carries out a whole blast in one call. Init shows the effect, gathers the colliders in range,
 * leaves out the ignored ones and hands the rest to Explode, which works out the impact,
 * classifies the target and hurts, replaces or pushes it. The loop shares explodedEntities, so
 * that an entity with several colliders is hurt once.
 */
#include "game/combat/explosion.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/character/human.h"
#include "game/combat/effects/hit_effects.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/population/body_part_damage_reciever.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/ragdoll/ragdoll_parts.h"
#include "game/population/ragdoll/ragdoll_status.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
                     const Ignored& ignored) {
    // Each longer overload stores its values before calling the shorter one, since the last of
    // them sets off the blast.
    MaxForce = explosionForce;
    Init(initiator, maxDamage, explosionRange, ignored);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, const Ignored& ignored) {
    MaxDamage = maxDamage;
    ExplosionRange = explosionRange;
    Init(initiator, ignored);
}

void Explosion::Init(Ref<HitEntity> initiator, const Ignored& ignored) {
    explosionInitiator = initiator;
    ExplosionSFX::Instance()->Emit(ExplosionFxPrefab, Position(), AudioClip{});
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), ExplosionRange, AffectedLayerMask)) {
        // An empty entry in the list spares nothing.
        const auto spares = [&](const Ref<Object>& object) { return object && collider->Host().IsWithin(*object); };
        if (std::ranges::none_of(ignored, spares)) Explode(*collider);
    }
    // The object is used again from the pool; entities left here would be spared by its next
    // blast.
    explodedEntities.clear();
    PoolManager::Instance()->ReturnToPool(this);
}

ExplodableTypes Explosion::Classify(const Object& target) {
    // The first match wins, so an object that is both a PseudoDynamicObject and a HitEntity is
    // replaced and not hurt.
    if (target.Get<PseudoDynamicObject>()) return ExplodableTypes::PDO;
    if (target.Get<BodyPartDamageReciever>()) return ExplodableTypes::BodyPartDMGReceiver;
    if (target.Get<HitEntity>()) return ExplodableTypes::HitEntity;
    return HipsAbove(target) ? ExplodableTypes::Ragdoll : ExplodableTypes::None;
}

Explosion::Impact Explosion::ImpactOn(const Collider& collider) const {
    const Vec3 point = collider.ClosestPointOnBounds(Position());
    const float distance = Distance(Position(), point);
    // Strength falls evenly to zero at the edge: with a range of 10 and a nearest point 4 away it
    // is 0.6, which makes 60 of 100 damage and 600 of 1000 force. A range of zero gives zero
    // without dividing.
    const float strength = distance < ExplosionRange ? 1 - distance / ExplosionRange : 0;
    const Vec3 direction = Normalized(point - Position());
    return {.Point = point,
            .Direction = direction,
            .Damage = MaxDamage * strength,
            .Force = MaxForce * strength,
            .IsBlocked = Physics::Linecast(Position(), point, ExplosionBlockerLayerMask).has_value()};
}

void Explosion::Explode(const Collider& collider) {
    const Object& target = collider.Host();
    const Impact impact = ImpactOn(collider);
    switch (Classify(target)) {
        case ExplodableTypes::HitEntity: return ExplodeEntity(target.Get<HitEntity>(), impact);
        case ExplodableTypes::BodyPartDMGReceiver:
            // Body parts lead to their common entity, so hits on several limbs meet the same check
            // for repeats in ExplodeEntity.
            return ExplodeEntity(target.Get<BodyPartDamageReciever>()->RerouteEntity, impact);
        case ExplodableTypes::PDO:
            if (impact.IsBlocked) return;
            return target.Get<PseudoDynamicObject>()->ReplaceOnDynamic(impact.Push(ForceMultipliers.PDO));
        case ExplodableTypes::Ragdoll: return ExplodeRagdollPart(target, impact);
        case ExplodableTypes::None:
        case ExplodableTypes::Rigidbody: return;
    }
}

void Explosion::ExplodeEntity(Ref<HitEntity> entity, const Impact& impact) {
    // A blocked impact is not recorded, so another collider of the same entity with a clear line
    // can still bring the hit. The first clear one sets the damage.
    if (!entity || !entity->IsEnabled() || impact.IsBlocked || std::ranges::count(explodedEntities, entity)) return;
    // Damage comes before Throw, whose checks for death then see its result.
    entity->OnHit(DamageType, explosionInitiator, impact.Damage, impact.Point, impact.Direction);
    explodedEntities.push_back(entity);
    if (ChangeHumanOnRagdoll) Throw(*entity, impact);
}

void Explosion::Throw(HitEntity& entity, const Impact& impact) const {
    if (auto* human = dynamic_cast<Human*>(&entity)) {
        if (human->IsDead() || human->RDExpInvul()) return;
        // The upward part is added after scaling, so it stays the same however weak the blast is.
        human->ReplaceOnRagdoll(true, impact.Push(ForceMultipliers.human) + kUp, false);
    } else if (dynamic_cast<RagdollStatus*>(&entity)) {
        Push(entity.Get<Rigidbody>(), impact, ForceMultipliers.ragdoll);
    } else if (dynamic_cast<VehicleStatus*>(&entity)) {
        if (const auto vehicle = entity.GetInParents<DrivableVehicle>()) ThrowVehicle(*vehicle, impact);
    } else if (auto* npc = dynamic_cast<HumanoidStatusNPC*>(&entity); npc && npc->Ragdollable && !npc->IsDead()) {
        const Ref<Object> ragdoll = npc->ReplaceOnRagdoll(true, DamageType, true);
        // Without a ragdoll there are no bodies to push.
        if (!ragdoll) return;
        for (const Ref<Rigidbody>& body : ragdoll->GetAllInChildren<Rigidbody>())
            body->AddForce(impact.Push(ForceMultipliers.human) + kUp, ForceMode::VelocityChange);
    }
}

void Explosion::ThrowVehicle(const DrivableVehicle& vehicle, const Impact& impact) const {
    constexpr float kLeastLift = 0.3f;
    const Ref<Rigidbody> body = vehicle.MainRigidbody();
    if (!body || body->Mass() < MinMassToBeExploded) return;
    const bool isHeavy = vehicle.GetVehicleType() == VehicleType::Tank;
    const float force = impact.Force * (isHeavy ? ForceMultipliers.hevyVehicle : ForceMultipliers.car);
    // The spin turns one way when the struck point lies below the centre, and the other way when
    // it is level or above.
    const float roll = impact.Direction.y < 0 ? 1 : -1;
    // The random lift comes on top of the push: a force of 600 adds between 180 and 600 upwards.
    body->AddForce(force * (impact.Direction + kUp * Dice().Range(kLeastLift, 1.0f)), ForceMode::Impulse);
    // The torque grows with the mass, while the push above does not. A blast from straight below
    // gives no spin, as the cross product is then zero.
    body->AddTorque(force * roll * Cross(impact.Direction, kUp) * body->Mass(), ForceMode::Impulse);
}

void Explosion::ExplodeRagdollPart(const Object& part, const Impact& impact) const {
    if (impact.IsBlocked) return;
    // HipsAbove cannot be empty here, because Classify chose this case by finding it.
    if (const auto waker = HipsAbove(part)->GetInChildren<RagdollWakeUper>()) waker->SetRagdollWakeUpStatus(false);
    Push(part.Get<Rigidbody>(), impact, ForceMultipliers.ragdoll);
}

void Explosion::Push(Ref<Rigidbody> body, const Impact& impact, float multiplier) {
    // The limit itself counts as heavy enough: 4.5 is pushed, 4.4 is left alone, and so is a part
    // without a body.
    if (body && body->Mass() >= MinMassToBeExploded) body->AddForce(impact.Push(multiplier), ForceMode::Impulse);
}

}  // namespace Game
