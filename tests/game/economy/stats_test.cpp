/*
 * Checks single stats and the manager that fills them from stored upgrade levels. A CharacterStat
 * is driven by hand through setup, changes and fixed updates, with a counting display to observe
 * it. The StatsManager tests save a level, let the manager turn it into a value through an upgrade
 * list, and read the stat back; saved levels and the current instance are shared by all managers,
 * so the order of saving and Init matters.
 */
#include "game/economy/stats/stats_manager.h"

#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using Stats = SceneTest;

// The counter gives each call a new asset name, so two managers do not end up sharing one list.
// Levels count from 0: level 0 is worth 100 and level 5, the last, 200.
Ref<UpgradeList> StaminaOnly() {
    static int made = 0;
    return DataAsset::Shared<UpgradeList>(fmt::format("TestUpgrades{}", ++made), [](UpgradeList& list) {
        list.Add({"Stamina", StatsList::Stamina, {100, 120, 140, 160, 180, 200}});
    });
}

/// Counts its flashes and remembers what it was last told.
class CountingDisplay : public CharacterStatDisplay {
public:
    int flashes = 0;
    float Shown() const { return current; }
    float Most() const { return max; }
    void OnChanged(float) override { ++flashes; }

private:
    void UpdateDisplayValue() override {}
};

TEST_F(Stats, AStatStaysWithinItsBoundsAndOnlyAChangeFlashesItsDisplay) {
    CountingDisplay& display = Spawn<CountingDisplay>();
    CharacterStat stat;
    stat.StatDisplay = display;
    // Both calls add to the start value and clamp to 0..100. Change turns 20 - 30 into 0 and
    // flashes; SetAmount, in spite of its name, also adds, so 60 with -10 gives 50, but without a
    // flash.
    const struct {
        float start;
        float amount;
        bool flash;
        float expected;
    } kCases[] = {{20, -30, true, 0}, {80, 50, true, 100}, {90, 35, false, 100}, {60, -10, false, 50}};
    for (const auto& row : kCases) {
        stat.Setup(row.start, 100);
        // Cleared after Setup, so that only the call under test is counted.
        display.flashes = 0;
        row.flash ? stat.Change(row.amount) : stat.SetAmount(row.amount);
        EXPECT_EQ(stat.Current, row.expected) << row.start << " + " << row.amount;
        EXPECT_EQ(display.Shown(), row.expected);
        EXPECT_EQ(display.flashes, row.flash ? 1 : 0);
    }

    stat.Setup(150, 120);
    EXPECT_EQ(stat.Max, 120);
    EXPECT_EQ(stat.Current, 120);
    EXPECT_EQ(display.Most(), 120);
    stat.Setup(50, 0);
    EXPECT_EQ(stat.Max, 120) << "no maximum keeps the one it has";
    EXPECT_EQ(stat.Current, 50);
}

TEST_F(Stats, ABoughtRegenerationRateTakesEffectAtOnce) {
    CharacterStat stamina;
    stamina.Setup(0, 100);
    stamina.RegenPerSecond = 5;
    // Ten steps at 5 per second yield 1, which makes a step 0.02 seconds. The next ten at 10 per
    // second add 2, giving 3.
    for (int step = 0; step < 10; ++step) stamina.DoFixedUpdate();
    EXPECT_NEAR(stamina.Current, 1, 1e-4f);
    stamina.RegenPerSecond = 10;
    for (int step = 0; step < 10; ++step) stamina.DoFixedUpdate();
    EXPECT_NEAR(stamina.Current, 3, 1e-4f);
}

TEST_F(Stats, TheLatestPlayersManagerIsTheOneThatAStoredLevelRefreshes) {
    StatsManager gone, live;
    gone.upgradeValues = StaminaOnly();
    live.upgradeValues = StaminaOnly();
    gone.Init();
    // Initialised last, so this manager becomes the instance that SaveStat refreshes.
    live.Init();
    EXPECT_EQ(StatsManager::Instance().Get(), &live);
    StatsManager::SaveStat(StatsList::Stamina, 2);
    EXPECT_EQ(live.stamina.Max, 140);
    EXPECT_EQ(live.stamina.Current, 140);
    // The rate is the maximum divided by 60, so an empty bar fills in a minute.
    EXPECT_FLOAT_EQ(live.stamina.RegenPerSecond, 140.0f / 60);
}

TEST_F(Stats, AStoredLevelOutOfRangeReadsAsTheNearestLevelAndClothesAddTheirBonus) {
    StatsManager stats;
    stats.upgradeValues = StaminaOnly();
    // Stored 9 is cut to level 5 and reads 200; stored -3 is raised to level 0 and reads 100.
    // Level 2 comes last because the checks after the loop build on its 140.
    for (const auto& [stored, value] : {std::pair{9, 200.0f}, {-3, 100.0f}, {2, 140.0f}}) {
        StatsManager::SaveStat(StatsList::Stamina, stored);
        stats.Init();
        EXPECT_EQ(stats.GetPlayerStat(StatsList::Stamina), value) << stored;
    }
    // The bonus is added on reading, without another Init: 140 + 20 = 160.
    stats.upgradeValues->GetStatMas(StatsList::Stamina)->bonusvalue = 15 + 5;
    EXPECT_EQ(stats.GetPlayerStat(StatsList::Stamina), 160);
    EXPECT_EQ(stats.GetPlayerStat(StatsList::Health), 0) << "a stat that is not listed";
}

}  // namespace
}  // namespace Testing
