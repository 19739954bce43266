#include "game/population/driver_status.h"

#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/factions/factions_manager.h"

namespace Game {

void DriverStatus::Init(Object& driver, bool vulnerable) {
    Initialization();
    InArmoredVehicle = !vulnerable;
    playerScript = driver.Get<Player>();
    IsPlayer = static_cast<bool>(playerScript);
    // TODO(population): a DummyDriver's health, defence and faction are those of its NPC template.
    if (!IsPlayer) return;
    Health.Setup(playerScript->Health.Current, playerScript->Health.Max);
    Defence = playerScript->Defence;
    Faction = Faction::Player;
}

void DriverStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                         float defenceReduction) {
    const bool isTransformer = IsPlayer && playerScript->IsTransformer;
    if (InArmoredVehicle && damageType != DamageType::Instant && !isTransformer) return;
    if (owner && owner->Faction == Faction::Player) FactionsManager::Instance()->PlayerAttackHuman(*this);
    if (IsPlayer) return playerScript->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void DriverStatus::OnDie(DamageType damageType) {
    HitEntity::OnDie(damageType);
    // TODO(population): anyone else's DummyDriver gets DriverDie.
    if (IsPlayer) PlayerInteractionsManager::Instance()->DieInCar();
    // Leaving the vehicle has put the hero's back already.
    if (Host().IsActiveSelf()) PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace Game
