/*
 * Keeps a list of the entities whose colliders are in the area and hits the live ones each time a
 * period has passed. The base class reports colliders as they come and go; here they become
 * entities, each listed once. The tic clock runs on while nobody is inside, so the first hit after
 * entering can come at any moment within a period.
 */
#include "game/combat/areas/damage_over_time_area.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/character/hit_entity.h"

namespace Game {

void DamageOverTimeArea::Deactivate() {
    EffectGrowingArea::Deactivate();
    // The base drops its colliders without calling OnColliderRemoved(), so these entities would be
    // hurt on after the end if they stayed listed.
    affectedHitEntities.clear();
}

void DamageOverTimeArea::OnPhysicsStep() {
    EffectGrowingArea::OnPhysicsStep();
    if (Time::Now() - lastTicTime < TicPeriod) return;
    lastTicTime = Time::Now();
    // A copy, since a death can do anything, also end the area.
    for (const Ref<HitEntity>& entity : std::vector(affectedHitEntities)) {
        if (entity && entity->IsLive()) entity->OnHit(DamageType, areaInitiator, DamagePerTic);
    }
    std::erase_if(affectedHitEntities, [](const Ref<HitEntity>& entity) { return !entity || entity->IsDead(); });
}

void DamageOverTimeArea::OnColliderAdded(Collider& collider) {
    const Ref<HitEntity> entity = collider.Get<HitEntity>();
    if (entity && !std::ranges::count(ignoreHitEntities, entity) && !std::ranges::count(affectedHitEntities, entity))
        affectedHitEntities.push_back(entity);
}

void DamageOverTimeArea::OnColliderRemoved(Collider& collider) {
    std::erase(affectedHitEntities, collider.Get<HitEntity>());
}

}  // namespace Game
