#pragma once

#include <span>

#include "game/core/assets/base_list_scriptable.h"
#include "game/game.h"
#include "game/population/faction.h"

namespace Game {

/// What one faction thinks of the player.
struct PlayerRelations {
    /// From this value up a faction is friendly, and from its negative down hostile.
    static constexpr float kDecided = 10;

    Relations CurrentRelations() const;
    void SetCurrentRelations(Relations relations);

    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0;
};

/// What two factions think of each other; their order means nothing.
struct NpcRelations {
    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;
};

using PlayerRelationsList = BaseListScriptable<PlayerRelations>;
using NpcRelationsList = BaseListScriptable<NpcRelations>;

/// The designer's relation tables, and the live copies of them that a run changes.
class RelationManager : public DataAsset {
public:
    PlayerRelationsList m_DefaultPlayerRaltions;
    NpcRelationsList m_DefaultNPCRelations;

    /// Their opinion of the player starts afresh in every run.
    static std::span<const Faction> IgnoredFactionToSave();

    void LoadDefaultPlayerRelationValues();
    void LoadDefaultNPCRelationValues();

    // A faction or pair that is not listed yet is added as neutral, which invalidates the references handed out before.
    PlayerRelations& GetPlayerRelations(Faction faction);
    Relations GetNpcRelations(Faction a, Faction b);

    int CountPlayerRelations() const { return m_PlayerRelationsListVariable.Count(); }
    int CountNPCRelations() const { return m_NPCRelationsListVariable.Count(); }
    const PlayerRelations& GetPlayerRelation(int index) const { return m_PlayerRelationsListVariable.Item(index); }
    const NpcRelations& GetNPCRelation(int index) const { return m_NPCRelationsListVariable.Item(index); }

    /// Stored values over the defaults. Without any, the live values stay.
    void LoadPlayerRalationVariables(std::span<const int> factions, std::span<const float> values);
    void SavePlayerRelations(std::vector<int>& factions, std::vector<float>& values);

private:
    void OnEnable() override;
    void OnDisable() override { OnEnable(); }

    PlayerRelationsList m_PlayerRelationsListVariable;
    NpcRelationsList m_NPCRelationsListVariable;
};

}  // namespace Game
