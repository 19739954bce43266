#pragma once

#include "game/core/singleton.h"
#include "game/core/slow_update_proc.h"
#include "game/population/faction.h"

namespace Game {

class GameEvent;
class HitEntity;
class RelationManager;

/// Says who is whose friend, books the player's crimes against the police, and lets the police forget them.
class FactionsManager : public Component, public Singleton<FactionsManager> {
public:
    static constexpr auto kMissing = "FactionsManager is not initialized";
    static constexpr float PolliceAttentionTime = 20;          ///< Seconds after a crime until they begin to forget.
    static constexpr float PoliceRelationWarmingValue = 0.5f;  ///< Forgotten each second from then on.
    static constexpr float kStarsPerRelationPoint = 0.5f;

    Ref<RelationManager> m_RelationManager;
    Ref<GameEvent> m_RelationChangeEvent;  ///< Optional.
    /// Off while a lesson sets him on officers as targets: nothing that he does then is booked, so no police come.
    bool BooksCrimes = true;

    Relations GetRelations(Faction entityFaction, Faction targetFaction) const;
    Relations GetPlayerRelations(Faction faction) const;
    /// By the pair table alone, in which a faction need not be its own friend.
    Relations GetNPCRelations(Faction first, Faction second) const;
    float GetPlayerRelationsValue(Faction faction) const;
    /// -1 where the faction turns hostile, 1 where it turns friendly.
    float GetPlayerRelationNormalized(Faction faction) const;
    int WantedStars() const;

    void ChangePlayerRelations(Faction faction, float delta);
    void ChangePlayerRelations(Faction faction, Relations relations);
    // These change the player's standing with the friends of `rootFaction`, not with that faction itself.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float delta);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations relations);

    void CommitedACrime();
    /// One crime for each life of a victim whom the police protect.
    void PlayerAttackHuman(HitEntity& victim);

    void SavePlayerRelations();
    void LoadPlayerRelations();
    static void ClearPlayerRelations();
    void RelationChanged();

private:
    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    void SlowUpdate();
    void ChangePoliceAndFriends(float delta);
    std::vector<Faction> FriendsOf(Faction rootFaction) const;
    void ForgetVictim(Object& returned);

    std::vector<Ref<HitEntity>> victimsList;
    SlowUpdateProc slowUpdateProc{this, &FactionsManager::SlowUpdate, 1};
    float lastCrimeTime = 0;
};

}  // namespace Game
