#pragma once

#include "game/character/force_multipliers.h"
#include "game/character/hit_entity.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

class DrivableVehicle;

/// How a collider takes part in a blast.
enum class ExplodableTypes { None, Rigidbody, HitEntity, BodyPartDMGReceiver, PDO, Ragdoll };

class Effect : public Component {};

/// Hurts and throws all that is in range, less with distance. Take it from its pool and call `Init`: the whole blast
/// happens in that call, which also returns it. The values given to `Init` stay on the pooled object.
class Explosion : public Effect {
public:
    static constexpr float MinMassToBeExploded = 4.5f;  ///< Kilograms.

    /// These are spared, with everything below them.
    using Ignored = std::vector<Ref<Object>>;

    LayerMask AffectedLayerMask;
    LayerMask ExplosionBlockerLayerMask;  ///< What shields a target.
    Template ExplosionFxPrefab;
    float ExplosionRange = 10;  ///< Metres.
    float MaxDamage = 100;      ///< At the centre.
    Game::DamageType DamageType = DamageType::Explosion;
    bool ChangeHumanOnRagdoll = false;  ///< Without it, whatever can be hurt stays where it is.
    float MaxForce = 1000;              ///< At the centre: newton seconds, but metres a second for someone standing.
    Game::ForceMultipliers ForceMultipliers;

    void Init(Ref<HitEntity> initiator, const Ignored& ignored = {});
    void Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, const Ignored& ignored = {});
    void Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
              const Ignored& ignored = {});

private:
    /// The blast as it arrives at one collider.
    struct Impact {
        Vec3 Point;
        Vec3 Direction;
        float Damage;
        float Force;
        bool IsBlocked;

        Vec3 Push(float multiplier) const { return Direction * Force * multiplier; }
    };

    static ExplodableTypes Classify(const Object& target);
    static void Push(Ref<Rigidbody> body, const Impact& impact, float multiplier);

    Impact ImpactOn(const Collider& collider) const;
    void Explode(const Collider& collider);
    void ExplodeEntity(Ref<HitEntity> entity, const Impact& impact);
    void Throw(HitEntity& entity, const Impact& impact) const;
    void ThrowVehicle(const DrivableVehicle& vehicle, const Impact& impact) const;
    void ExplodeRagdollPart(const Object& part, const Impact& impact) const;

    Ref<HitEntity> explosionInitiator;
    std::vector<Ref<HitEntity>> explodedEntities;
};

}  // namespace Game
