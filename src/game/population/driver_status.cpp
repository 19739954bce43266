/*
 * Copies health, defence and faction from whoever sits at the wheel, then decides what a hit on
 * the seat does. Init must run first, since it tells a dummy driver from the player. A dummy's
 * damage is counted here, while the player's is passed on to the Player component. Death is
 * reported to the player's vehicle interactions or to the dummy before this object goes back to
 * the pool.
 */
#include "game/population/driver_status.h"

#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/dummy_driver.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"

namespace Game {

void DriverStatus::Init(Object& driver, bool vulnerable) {
    Initialization();
    InArmoredVehicle = !vulnerable;
    dummyDriver = driver.Get<DummyDriver>();
    playerScript = dummyDriver ? nullptr : driver.Get<Player>();
    IsPlayer = !dummyDriver;
    if (dummyDriver) {
        const Ref<BaseNPC> npc = dummyDriver->DriverNPC ? dummyDriver->DriverNPC.Get<BaseNPC>() : nullptr;
        if (npc && npc->StatusNpc) {
            // An NPC starts at its full maximum; the player below brings the health he has left,
            // so 60 of 100 stays 60 of 100.
            Health.Setup(npc->StatusNpc->Health.Max, npc->StatusNpc->Health.Max);
            Defence = npc->StatusNpc->Defence;
            Faction = npc->StatusNpc->Faction;
        }
        return;
    }
    if (!playerScript) return;
    Health.Setup(playerScript->Health.Current, playerScript->Health.Max);
    Defence = playerScript->Defence;
    Faction = Faction::Player;
}

void DriverStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                         float defenceReduction) {
    const bool isTransformer = IsPlayer && playerScript && playerScript->IsTransformer;
    if (InArmoredVehicle && damageType != DamageType::Instant && !isTransformer) return;
    // Comes after the armour test, so a shot that the armour stops is not reported as an attack on
    // a human.
    if (owner && owner->Faction == Faction::Player) FactionsManager::Instance()->PlayerAttackHuman(*this);
    if (IsPlayer && playerScript)
        return playerScript->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void DriverStatus::OnDie(DamageType damageType) {
    HitEntity::OnDie(damageType);
    if (IsPlayer) PlayerInteractionsManager::Instance()->DieInCar();
    if (dummyDriver) dummyDriver->DriverDie();
    // Leaving the vehicle has put the hero's back already.
    if (Host().IsActiveSelf()) PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace Game
