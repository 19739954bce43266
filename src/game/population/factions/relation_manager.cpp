/*
 * Keeps working copies of the default relation tables and looks up standings in them. Enabling or
 * disabling the asset copies the defaults over the live lists, so changes made during play never
 * reach the defaults. Loading starts from the defaults again and lays the stored values over them,
 * leaving out factions that are not saved.
 */
#include "game/population/factions/relation_manager.h"

#include <algorithm>

namespace Game {
namespace {

constexpr Faction kIgnoredFactionsToSave[] = {Faction::Police, Faction::Civilian};

bool IsSaved(Faction faction) { return std::ranges::count(kIgnoredFactionsToSave, faction) == 0; }

template <class T>
void CopyEntries(BaseListScriptable<T>& from, BaseListScriptable<T>& to) {
    to.Clear();
    for (const T& entry : from) to.Add(entry);
}

}  // namespace

// Both limits are inclusive: 10 is friendly, -10 is hostile, and 9.5 is still neutral.
Relations PlayerRelations::CurrentRelations() const {
    if (RelationValue <= -kDecided) return Relations::Hostile;
    return RelationValue >= kDecided ? Relations::Friendly : Relations::Neutral;
}

void PlayerRelations::SetCurrentRelations(Relations relations) {
    switch (relations) {
        case Relations::Friendly: RelationValue = kDecided; break;
        case Relations::Neutral: RelationValue = 0; break;
        case Relations::Hostile: RelationValue = -kDecided; break;
    }
}

std::span<const Faction> RelationManager::IgnoredFactionToSave() { return kIgnoredFactionsToSave; }

void RelationManager::OnEnable() {
    LoadDefaultPlayerRelationValues();
    LoadDefaultNPCRelationValues();
}

void RelationManager::LoadDefaultPlayerRelationValues() {
    CopyEntries(m_DefaultPlayerRaltions, m_PlayerRelationsListVariable);
}

void RelationManager::LoadDefaultNPCRelationValues() { CopyEntries(m_DefaultNPCRelations, m_NPCRelationsListVariable); }

// The new entry is returned from the list itself, so callers can write to it directly. Use the
// reference at once, because adding another faction can invalidate it.
PlayerRelations& RelationManager::GetPlayerRelations(Faction faction) {
    PlayerRelationsList& live = m_PlayerRelationsListVariable;
    const auto found = std::ranges::find(live, faction, &PlayerRelations::NpcFaction);
    if (found != live.end()) return *found;
    live.Add({.NpcFaction = faction});
    return live.Item(live.Count() - 1);
}

Relations RelationManager::GetNpcRelations(Faction a, Faction b) {
    for (const NpcRelations& pair : m_NPCRelationsListVariable) {
        // Each pair is sorted before comparing, so Police with Gang matches an entry for Gang with
        // Police.
        if (std::minmax(pair.FirstFaction, pair.SecondFaction) == std::minmax(a, b)) return pair.TheirRelations;
    }
    m_NPCRelationsListVariable.Add({a, b});
    return Relations::Neutral;
}

// An empty list of factions changes nothing. If the lengths differ, only indexes present in both
// are read.
void RelationManager::LoadPlayerRalationVariables(std::span<const int> factions, std::span<const float> values) {
    if (factions.empty()) return;
    LoadDefaultPlayerRelationValues();
    for (std::size_t i = 0; i < std::min(factions.size(), values.size()); ++i) {
        const auto faction = static_cast<Faction>(factions[i]);
        // Filtered on loading as well, so a stored value for the police or civilians is ignored.
        if (IsSaved(faction)) GetPlayerRelations(faction).RelationValue = values[i];
    }
}

// Appends to both lists in step without clearing them, so the caller passes empty ones.
void RelationManager::SavePlayerRelations(std::vector<int>& factions, std::vector<float>& values) {
    for (const PlayerRelations& entry : m_PlayerRelationsListVariable) {
        if (!IsSaved(entry.NpcFaction)) continue;
        factions.push_back(static_cast<int>(entry.NpcFaction));
        values.push_back(entry.RelationValue);
    }
}

}  // namespace Game
