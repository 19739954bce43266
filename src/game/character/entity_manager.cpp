#include "game/character/entity_manager.h"

#include "game/character/player/player_manager.h"
#include "game/economy/stats/level_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/ragdoll/ragdoll_status.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"

namespace Game {
namespace {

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
    for (auto* entities : {&enemies, &killedEntities}) std::erase_if(*entities, std::logical_not{});
    enemies.insert(enemy);
    killedEntities.erase(enemy);
}

void EntityManager::OnDeath(HitEntity& enemy) {
    const Ref<PlayerManager> manager = PlayerManager::InstanceIfAny();
    if (manager && enemy.LastHitOwner && enemy.LastHitOwner == manager->Player) {
        if (FactionsManager::Instance()->GetRelations(manager->Player->Faction, enemy.Faction) != Relations::Friendly) {
            LevelManager::Instance()->AddExperience(static_cast<int>(enemy.ExperienceForAKill), true);
        }
        PlayerKillEvent(enemy);
    }
    killedEntities.insert(enemy);
    enemies.erase(enemy);
}

void EntityManager::RegisterLivingRagdoll(RagdollStatus& ragdoll) {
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
        radius = Distance(entity->Position(), pos);
        nearest = entity;
    }
    return nearest;
}

}  // namespace Game
