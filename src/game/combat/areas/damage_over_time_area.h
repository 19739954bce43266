/*
 * Declares an area that hits its listed entities once in every TicPeriod, on top of the growing
 * area's trigger and lifetime.
 */
#pragma once

#include "game/character/defence.h"
#include "game/combat/areas/effect_area.h"

namespace Game {

/// Hurts whoever is inside, at a steady beat.
class DamageOverTimeArea : public EffectGrowingArea {
public:
    float TicPeriod = 1;  ///< Seconds.
    float DamagePerTic = 100;
    Game::DamageType DamageType = DamageType::Instant;

    using EffectArea::SetIgnorable;
    // Looked at only when a collider is added, so an entity that is already listed goes on being
    // hurt.
    void SetIgnorable(std::vector<Ref<HitEntity>> entities) { ignoreHitEntities = std::move(entities); }
    void Deactivate() override;

private:
    void OnPhysicsStep() override;
    void OnColliderAdded(Collider& collider) override;
    void OnColliderRemoved(Collider& collider) override;

    std::vector<Ref<HitEntity>> affectedHitEntities;
    std::vector<Ref<HitEntity>> ignoreHitEntities;
    // Makes the first tic due at the first physics step.
    float lastTicTime = -kInfinity;
};

}  // namespace Game
