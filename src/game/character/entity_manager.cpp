/*
 * Keeps sets of living and killed entities and answers searches by distance over them. Registering
 * puts an entity among the living, and its death moves it to the killed and rewards the player if
 * the last hit was his. Ragdolls that still live are listed apart. Alarms and the clearing of an
 * area are built on these lists, so an entity that has not been registered is not found by them.
 * References can turn null while they are listed, which is why the loops test each one before
 * using it.
 */
#include "game/character/entity_manager.h"

#include "game/character/player/player_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/economy/stats/level_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/npc/specific_npc_links.h"
#include "game/population/ragdoll/ragdoll_status.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

// The reference is taken by value, so the coroutine holds its own copy throughout the delay.
Routine DieSoon(Ref<RagdollWakeUper> ragdoll) {
    constexpr float kDelay = 0.2f;  ///< Seconds.
    co_await Seconds{kDelay};
    ragdoll->DeInitRagdoll(true, true, false);
}

}  // namespace

EntityManager* EntityManager::Instance() {
    static PerRun<EntityManager> instance;
    return &*instance;
}

void EntityManager::Register(HitEntity& enemy) {
    // Each registration also sweeps out references whose objects are gone.
    for (auto* entities : {&enemies, &killedEntities}) std::erase_if(*entities, std::logical_not{});
    enemies.insert(enemy);
    // Someone who was killed and is registered again counts as alive once more.
    killedEntities.erase(enemy);
}

void EntityManager::OnDeath(HitEntity& enemy) {
    const Ref<PlayerManager> manager = PlayerManager::InstanceIfAny();
    if (manager && enemy.LastHitOwner && enemy.LastHitOwner == manager->Player) {
        if (FactionsManager::Instance()->GetRelations(manager->Player->Faction, enemy.Faction) != Relations::Friendly) {
            // The fraction is dropped: 12.9 gives 12 points.
            LevelManager::Instance()->AddExperience(static_cast<int>(enemy.ExperienceForAKill), true);
        }
        PlayerKillEvent(enemy);
    }
    // Done whoever the killer was, and after the player's kill event, so listeners still find the
    // entity among the living.
    killedEntities.insert(enemy);
    enemies.erase(enemy);
}

void EntityManager::RegisterLivingRagdoll(RagdollStatus& ragdoll) {
    // Taken off the list first, so that a ragdoll registered twice is listed once. This also
    // clears out null entries.
    UnregisterRagdoll(ragdoll);
    livingRagdolls.emplace_back(ragdoll);
}

void EntityManager::UnregisterRagdoll(RagdollStatus& ragdoll) {
    std::erase_if(livingRagdolls,
                  [&](const Ref<RagdollStatus>& listed) { return !listed || listed.Get() == &ragdoll; });
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius) const {
    for (const Ref<RagdollStatus>& ragdoll : livingRagdolls) {
        if (!ragdoll || !ragdoll->Host().IsActive() || Distance(ragdoll->Position(), point) > radius) continue;
        // The death comes only after a delay, so a ragdoll that unregisters as it dies cannot
        // change the list while this loop walks it.
        ragdoll->wakeUper->StartRoutine(DieSoon(ragdoll->wakeUper));
    }
}

Ref<HitEntity> EntityManager::Player() const {
    for (const Ref<HitEntity>& player : players) {
        if (const auto human = player.As<Human>(); human && !human->Remote) return player;
    }
    return {};
}

Ref<HitEntity> EntityManager::Find(Vec3 pos, float radius, std::string_view ignoreTag) const {
    Ref<HitEntity> nearest;
    for (const Ref<HitEntity>& entity : enemies) {
        if (!entity || entity->Host().HasTag(ignoreTag) || Distance(entity->Position(), pos) >= radius) continue;
        // The radius shrinks to the best distance so far. With a radius of 50 and entities met at
        // 30, 40 and 10, the first is taken, the second refused, and the third wins.
        radius = Distance(entity->Position(), pos);
        nearest = entity;
    }
    return nearest;
}

std::vector<Ref<BaseStatusNPC>> EntityManager::FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                                  bool onPlayerSignlineOnly) const {
    const Ref<PlayerManager> manager = onPlayerSignlineOnly ? PlayerManager::InstanceIfAny() : nullptr;
    std::vector<Ref<BaseStatusNPC>> found;
    for (const Ref<HitEntity>& entity : enemies) {
        const Ref<BaseStatusNPC> npc = entity ? entity.As<BaseStatusNPC>() : nullptr;
        if (!npc || !npc->Host().IsActive() || npc->Faction == Faction::Player) continue;
        if (Distance(npc->Position(), aroundPosition) > radius) continue;
        // Without a PlayerManager nobody can be in sight, so the result is empty.
        if (onPlayerSignlineOnly && (!manager || !manager->OnPlayerSignline(*npc, radius))) continue;
        found.push_back(npc);
    }
    return found;
}

void EntityManager::OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vec3 position, float range) {
    constexpr float kAlarmPeriod = 2;  ///< Seconds between two alarms by one disturber.
    if (!disturber) return;
    std::erase_if(overallCallers, [](const auto& entry) { return !entry.first; });
    if (!overallCallers.contains(disturber)) {
        // Backdated by a whole period, so that the first alarm is not held back by the check
        // below.
        overallCallers[disturber] = Time::Now() - kAlarmPeriod;
        if (const Ref<PoolManager> pools = PoolManager::InstanceIfAny()) {
            // Forgets the disturber as he goes back to his pool, so that whoever reuses the object
            // does not inherit his waiting time.
            pools->AddBeforeReturnEvent(disturber->Host(),
                                        {nullptr, [this, disturber](Object&) { overallCallers.erase(disturber); }});
        }
    }
    if (Time::Now() - overallCallers[disturber] < kAlarmPeriod) return;
    const Ref<FactionsManager> factions = FactionsManager::InstanceIfAny();
    // Only NPCs in the player's sight can take notice, however close the others are.
    for (const Ref<BaseStatusNPC>& npc : FindAllClosestNPCs(position, range, true)) {
        if (!npc || npc == disturber) continue;
        const Ref<SpecificNPCLinks> links = npc->BaseNPC ? npc->BaseNPC->SpecificNpcLinks : nullptr;
        if ((links && links->SmartActionType == ActionType::Coward) || npc->Faction == Faction::Police)
            npc->OnStatusAlarm(disturber);
        // Without a victim or a FactionsManager this rule is passed over, and only cowards and
        // police react.
        if (victim && npc != victim && factions &&
            factions->GetRelations(npc->Faction, victim->Faction) == Relations::Friendly) {
            npc->OnStatusAlarm(disturber);
        }
    }
    // The period starts even if nobody was there to notice.
    overallCallers[disturber] = Time::Now();
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius) const {
    const Ref<PoolManager> pools = PoolManager::Instance();
    // Walks a copy, because returning something to its pool may change the set of living entities.
    for (const Ref<HitEntity>& entity : std::vector(enemies.begin(), enemies.end())) {
        if (!entity || !entity->Host().IsActive() || Distance(entity->Position(), point) > radius) continue;
        if (entity.As<BaseStatusNPC>()) {
            // An NPC's status sits on the pooled object itself, whereas for a vehicle it sits on a
            // child, so there the parent is what goes back.
            pools->ReturnToPool(entity->Host());
        } else if (entity.As<VehicleStatus>() && entity->Host().Parent()) {
            // The one he died in stays where it is.
            const Ref<DrivableVehicle> body = entity->Host().Parent()->Get<DrivableVehicle>();
            if (body && body->CarriesHero()) continue;
            pools->ReturnToPool(*entity->Host().Parent());
        }
    }
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

}  // namespace Game
