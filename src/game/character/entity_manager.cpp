#include "game/character/entity_manager.h"

#include "game/character/player/player_manager.h"

namespace Game {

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
        // TODO(economy): unless the two factions are friends, LevelManager adds ExperienceForAKill with the VIP bonus.
        PlayerKillEvent(enemy);
    }
    killedEntities.insert(enemy);
    enemies.erase(enemy);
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
