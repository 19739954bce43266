/*
 * Answers how two factions stand to each other and turns the player's crimes into a worse standing
 * with the police and their friends. The values live in the relation manager, which must be
 * assigned, as it is used without a check. Changes go through ChangePlayerRelations, which also
 * raises the change event. A crime notes its time, and SlowUpdate lets the standing recover once
 * enough time has passed since then.
 */
#include "game/population/factions/factions_manager.h"

#include "game/character/hit_entity.h"
#include "game/core/assets/game_event.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/population/factions/relation_manager.h"

namespace Game {
namespace {

// The two arrays run in parallel: the value at an index belongs to the faction at the same index.
// Under a changed name, values already stored would no longer be found.
constexpr auto PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
constexpr auto PlayerRelationsValuesArrayName = "PlayerRelationsValues";
constexpr float kCrimePenalty = -1;

}  // namespace

void FactionsManager::OnCreate() {
    ReplaceInstance();
    LoadPlayerRelations();
}

// The order of the tests matters: NoneFaction is neutral even to itself, and a faction is its own
// friend without a look at the pair table. The player's side may be given first or second.
Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) const {
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == targetFaction) return Relations::Friendly;
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNPCRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetPlayerRelations(Faction faction) const {
    return m_RelationManager->GetPlayerRelations(faction).CurrentRelations();
}

Relations FactionsManager::GetNPCRelations(Faction first, Faction second) const {
    return m_RelationManager->GetNpcRelations(first, second);
}

float FactionsManager::GetPlayerRelationsValue(Faction faction) const {
    return m_RelationManager->GetPlayerRelations(faction).RelationValue;
}

float FactionsManager::GetPlayerRelationNormalized(Faction faction) const {
    return GetPlayerRelationsValue(faction) / PlayerRelations::kDecided;
}

int FactionsManager::WantedStars() const {
    // The cast cuts off the fraction, so only full stars count: -3 gives 1.5 and thus 1 star, -10
    // gives 5.
    return static_cast<int>(std::abs(GetPlayerRelationsValue(Faction::Police)) * kStarsPerRelationPoint);
}

void FactionsManager::ChangePlayerRelations(Faction faction, float delta) {
    m_RelationManager->GetPlayerRelations(faction).RelationValue += delta;
    RelationChanged();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations relations) {
    m_RelationManager->GetPlayerRelations(faction).SetCurrentRelations(relations);
    RelationChanged();
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float delta) {
    for (const Faction ally : FriendsOf(rootFaction)) ChangePlayerRelations(ally, delta);
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations relations) {
    for (const Faction ally : FriendsOf(rootFaction)) ChangePlayerRelations(ally, relations);
}

std::vector<Faction> FactionsManager::FriendsOf(Faction rootFaction) const {
    std::vector<Faction> friends;
    for (int i = 0; i < m_RelationManager->CountNPCRelations(); ++i) {
        const auto& [first, second, relations] = m_RelationManager->GetNPCRelation(i);
        // Keeps friendly pairs with the root faction on exactly one side; pairs with it on both
        // sides or on neither are skipped.
        if (relations != Relations::Friendly || (first == rootFaction) == (second == rootFaction)) continue;
        const Faction other = first == rootFaction ? second : first;
        if (other != Faction::NoneFaction) friends.push_back(other);
    }
    return friends;
}

void FactionsManager::ChangePoliceAndFriends(float delta) {
    ChangePlayerRelations(Faction::Police, delta);
    ChangeFriendlyFactionsRelation(Faction::Police, delta);
}

void FactionsManager::CommitedACrime() {
    if (!BooksCrimes) return;
    // Once the police are hostile, at -10 or below, further crimes no longer lower the standing
    // but still restart the waiting time.
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) ChangePoliceAndFriends(kCrimePenalty);
    lastCrimeTime = Time::Now();
}

// A victim is remembered until returned to the pool, so repeated hits count as one crime. Only
// victims whose faction is listed as friendly with the police count, and others are not
// remembered.
void FactionsManager::PlayerAttackHuman(HitEntity& victim) {
    if (!BooksCrimes || std::ranges::count(victimsList, Ref(&victim)) > 0) return;
    if (GetNPCRelations(victim.Faction, Faction::Police) != Relations::Friendly) return;
    victimsList.push_back(victim);
    CommitedACrime();
    PoolManager::Instance()->AddBeforeReturnEvent(victim, {this, &FactionsManager::ForgetVictim});
}

void FactionsManager::ForgetVictim(Object& returned) {
    // Also sweeps out references that have become null, besides the victim being returned.
    std::erase_if(victimsList, [&](const Ref<HitEntity>& victim) { return !victim || &victim->Host() == &returned; });
}

void FactionsManager::SlowUpdate() {
    const bool isLyingLow = Time::Now() > lastCrimeTime + PolliceAttentionTime;
    // After more than 20 quiet seconds a police standing of -1 goes to -0.5 and then to 0, where
    // the warming stops.
    if (isLyingLow && GetPlayerRelationsValue(Faction::Police) < 0) ChangePoliceAndFriends(PoliceRelationWarmingValue);
}

void FactionsManager::SavePlayerRelations() {
    std::vector<int> factions;
    std::vector<float> values;
    m_RelationManager->SavePlayerRelations(factions, values);
    BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

void FactionsManager::LoadPlayerRelations() {
    const auto factions = BaseProfile::ResolveArray<int>(PlayerRelationsFactionsArrayName);
    const auto values = BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName);
    // Both arrays are needed; if either is absent, the live values stay as they are.
    if (factions && values) m_RelationManager->LoadPlayerRalationVariables(*factions, *values);
}

// Clears only the profile; the live standings do not change.
void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

void FactionsManager::RelationChanged() {
    if (m_RelationChangeEvent) m_RelationChangeEvent->Raise();
}

}  // namespace Game
