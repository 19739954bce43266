#pragma once

#include <set>

#include "game/character/hit_entity.h"

namespace Game {

class RagdollStatus;

/// Knows for the whole run who is alive and who was killed.
class EntityManager {
public:
    static EntityManager* Instance();

    /// For every kill by the player, of friends too.
    Event<HitEntity&> PlayerKillEvent;

    void Register(HitEntity& enemy);
    void RegisterPlayer(HitEntity& player) { players.insert(player); }
    void OnDeath(HitEntity& enemy);
    bool EntityWasKilled(Ref<HitEntity> entity) const { return killedEntities.contains(entity); }

    /// The first one that is steered on this machine.
    Ref<HitEntity> Player() const;
    /// The nearest living entity within `radius` that lacks the tag.
    Ref<HitEntity> Find(Vec3 pos, float radius, std::string_view ignoreTag) const;

    void RegisterLivingRagdoll(RagdollStatus& ragdoll);
    void UnregisterRagdoll(RagdollStatus& ragdoll);
    /// Those within `radius` die a moment later.
    void ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius) const;

    // TODO(population): FindAllClosestNPCs, OverallAlarm and ReturnToPoolAllEnemiesAroundPoint.

private:
    std::set<Ref<HitEntity>> enemies;  ///< Everyone alive, hostile or not.
    std::set<Ref<HitEntity>> players;
    std::set<Ref<HitEntity>> killedEntities;
    std::vector<Ref<RagdollStatus>> livingRagdolls;
};

}  // namespace Game
