/*
 * Turns upgrade levels saved in the profile into the player's stat values. Levels are copied into
 * the upgrade list as SpentPoints, which pick a value to add the clothing bonus to. Saving a level
 * makes the live manager reread them all and refill stamina.
 */
#include "game/economy/stats/stats_manager.h"

#include <algorithm>

#include "game/core/profile/base_profile.h"

namespace Game {
namespace {

const char* KeyOf(StatsList stat) { return boost::describe::enum_to_string(stat, "none"); }

}  // namespace

StatsMas* UpgradeList::GetStatMas(StatsList stat) {
    const auto found = std::ranges::find(*this, stat, &StatsMas::stat);
    return found == end() ? nullptr : &*found;
}

void UpgradeList::ResetBonusValues() {
    for (StatsMas& entry : *this) entry.bonusvalue = 0;
}

int StatsManager::GetStat(StatsList stat) { return BaseProfile::ResolveValue(KeyOf(stat), 0); }

void StatsManager::SaveStat(StatsList stat, int value) {
    BaseProfile::StoreValue(value, KeyOf(stat));
    if (instance) instance->Init();
}

void StatsManager::Init() {
    instance = this;
    // Levels come first, because UpdateStats finds the stamina maximum through SpentPoints and
    // would otherwise use the old ones.
    UpdateSpentPoints();
    UpdateStats(true);
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    const StatsMas* const entry = upgradeValues->GetStatMas(stat);
    return entry ? entry->ActualValue() : 0;
}

void StatsManager::UpdateStats(bool resetCurrent) {
    const float most = GetPlayerStat(StatsList::Stamina);
    stamina.Setup(resetCurrent ? most : stamina.Current, most);
    // A maximum of 120 over 60 seconds regenerates 2 per second.
    stamina.RegenPerSecond = most / static_cast<float>(TimeForFullStaminaRegeneration);
}

void StatsManager::UpdateSpentPoints() {
    for (StatsMas& entry : *upgradeValues) entry.SpentPoints = GetStat(entry.stat);
}

}  // namespace Game
