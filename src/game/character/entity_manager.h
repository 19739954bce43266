#pragma once

#include <map>
#include <set>

#include "game/character/hit_entity.h"

namespace Game {

class BaseStatusNPC;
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

    /// The NPCs about, who are not on the player's side; with `onPlayerSignlineOnly` only those that he can see.
    std::vector<Ref<BaseStatusNPC>> FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                       bool onPlayerSignlineOnly) const;
    /// Cowards and police within `range` of a violent act take notice, and so do the victim's friends. One alarm
    /// for each disturber every two seconds.
    void OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vec3 position, float range);
    /// NPCs and vehicles go back to their pools, and the ragdolls about die.
    void ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius) const;

private:
    std::set<Ref<HitEntity>> enemies;  ///< Everyone alive, hostile or not.
    std::set<Ref<HitEntity>> players;
    std::set<Ref<HitEntity>> killedEntities;
    std::vector<Ref<RagdollStatus>> livingRagdolls;
    std::map<Ref<HitEntity>, float> overallCallers;  ///< When each disturber last raised the alarm.
};

}  // namespace Game
