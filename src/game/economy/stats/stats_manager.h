#pragma once

#include <array>

#include "game/core/assets/base_list_scriptable.h"
#include "game/economy/stats/character_stat.h"
#include "game/economy/stats_list.h"

namespace Game {

/// One stat's value at each upgrade level.
struct StatsMas {
    static constexpr int kLevels = 6;

    float ActualValue() const { return values[Clamp(SpentPoints, 0, kLevels - 1)] + bonusvalue; }

    std::string name;
    StatsList stat = StatsList::none;
    std::array<float, kLevels> values{};
    int SpentPoints = 0;
    float bonusvalue = 0;  ///< From the clothes that he wears.
};

class UpgradeList : public BaseListScriptable<StatsMas> {
public:
    /// Null for a stat that is not listed.
    StatsMas* GetStatMas(StatsList stat);
    void ResetBonusValues();
};

/// The player's stats as upgraded and dressed, and his stamina.
class StatsManager : public Tracked {
public:
    /// The living player's.
    static Ref<StatsManager> Instance() { return instance; }
    /// The stored upgrade level.
    static int GetStat(StatsList stat);
    static void SaveStat(StatsList stat, int value);

    int TimeForFullStaminaRegeneration = 60;  ///< Seconds.
    CharacterStat stamina;
    Ref<UpgradeList> upgradeValues;

    void Init();
    /// 0 for a stat that is not listed.
    float GetPlayerStat(StatsList stat) const;
    void UpdateStats(bool resetCurrent);
    void UpdateSpentPoints();

private:
    static inline Ref<StatsManager> instance;
};

}  // namespace Game
