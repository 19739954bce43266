/*
 * Holds the starting relations between the factions and towards the player, and copies them into a
 * shared RelationManager asset. The event for changes in standing is a second shared asset,
 * likewise found by its name.
 */
#include "content/tables/characters/factions.h"

#include "game/core/assets/game_event.h"
#include "game/population/factions/relation_manager.h"

namespace Content {
namespace {

using enum Faction;
using enum Relations;

// Starting values: five factions, Gang and the four below it excepted, begin at 0 or, for Civilian
// to Rednecks, exactly at 0, while the rest begin below it.
constexpr PlayerRelations kTowardsThePlayer[] = {
    {Civilian, 0}, {Police, 0},  {Military, 0},      {Rednecks, 0},    {Gang, -10},
    {Mafia, -4},   {Yakuza, -4}, {Transformer, -10}, {BossMafia, -10},
};

/// Pairs that are not listed are neutral. The police protect only those listed as their friends, themselves included.
constexpr NpcRelations kAmongThemselves[] = {
    {Police, Police, Friendly},       {Police, Civilian, Friendly}, {Police, Military, Friendly},
    {Mafia, BossMafia, Friendly},     {Police, Gang, Hostile},      {Police, Transformer, Hostile},
    {Gang, Rednecks, Hostile},        {Mafia, Yakuza, Hostile},     {BossMafia, Yakuza, Hostile},
    {Military, Transformer, Hostile},
};

}  // namespace

Ref<RelationManager> RelationTables() {
    return DataAsset::Shared<RelationManager>("Relations", [](RelationManager& tables) {
        for (const PlayerRelations& entry : kTowardsThePlayer) tables.m_DefaultPlayerRaltions.Add(entry);
        // Each pair is listed in one order only: Police with Gang, but not Gang with Police.
        for (const NpcRelations& pair : kAmongThemselves) tables.m_DefaultNPCRelations.Add(pair);
    });
}

// Needs no filler, as the name alone identifies it; another spelling would ask for a different
// event.
Ref<GameEvent> RelationChangeEvent() { return DataAsset::Shared<GameEvent>("RelationChanged"); }

}  // namespace Content
