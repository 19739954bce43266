/*
 * Plays the stat upgrades through the panel's buttons and through the manager behind them. The
 * first test earns a point with experience, spends it by clicking, and relaunches to see that the
 * level and the stat were saved. The second sets levels and points directly, so that each gate can
 * be tried without earning its way there.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "game/character/player/player.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/stats/level_manager.h"
#include "game/economy/stats/stats_manager.h"
#include "game/economy/stats/upgrade_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

// The slider's value is the level as the panel draws it, to set beside the saved one from
// StatsManager. The found object is dereferenced at once, so the panel must already exist in the
// scene.
float LevelShown(std::string_view stat) {
    return Scenes::FindObject(fmt::format("Upgrade {}/Level", stat))->Get<Ui::Slider>()->Value();
}

// The button's opacity tells whether a raise is on offer: 1 while a point is left, below 0.5 once
// it is spent.
float RaiseAlpha(std::string_view stat) {
    return Scenes::FindObject(fmt::format("Upgrade {}/Raise", stat))->Get<Ui::Image>()->Color.a;
}

TEST(Upgrades, ALevelUpsPointBuysAHealthLevelThatAllowsMoreHealthAndSurvivesARestart) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    ASSERT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_FALSE(game.Shows("UpgradeButton"));

    LevelManager::Instance()->AddExperience(1100, false);
    EXPECT_EQ(PlayerInfoManager::Level(), 2);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 1);
    EXPECT_EQ(LevelManager::Instance()->ExpForNextLevel, 1210);
    game.RunFrames();
    game.Screenshot("upgrade-button");

    Player& hero = game.Hero();
    const float before = hero.Health.Max;
    // He is hurt first, so that current health equal to the new maximum proves a refill and not
    // merely that he was never harmed.
    hero.Health.Change(-150);
    game.Touch("UpgradeButton");
    game.Wait(500ms);
    EXPECT_EQ(LevelShown("Health"), 0);
    EXPECT_EQ(RaiseAlpha("Health"), 1);
    game.Screenshot("upgrades-body");
    game.Click("Upgrade Health/Raise");
    EXPECT_EQ(LevelShown("Health"), 1);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 1);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 0);
    EXPECT_GT(hero.Health.Max, before);
    EXPECT_EQ(hero.Health.Current, hero.Health.Max) << "refilled to the new maximum";
    for (const char* stat : {"Health", "Stamina", "HealthRegeneration"}) EXPECT_LT(RaiseAlpha(stat), 0.5f) << stat;
    game.Wait(300ms);
    game.Screenshot("upgrades-health-raised");

    // Without a point the button does nothing.
    game.Click("Upgrade Stamina/Raise");
    EXPECT_EQ(StatsManager::GetStat(StatsList::Stamina), 0);
    game.Click("Tabs/Defence");
    game.Wait(300ms);
    EXPECT_TRUE(game.Shows("Upgrade BulletsDefence"));
    EXPECT_FALSE(game.Shows("Upgrade Health"));
    game.Screenshot("upgrades-armour");
    game.Press(Key::Escape);
    EXPECT_FALSE(game.Shows("Upgrades"));
    EXPECT_FALSE(game.Shows("UpgradeButton"));

    // The number is copied before the relaunch, and the hero is then fetched anew through
    // game.Hero() instead of through the earlier reference.
    const float raised = hero.Health.Max;
    game.Relaunch();
    game.Wait(1s);
    EXPECT_EQ(PlayerInfoManager::Level(), 2);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 1);
    EXPECT_EQ(game.Hero().Health.Max, raised);
}

TEST(Upgrades, TheLevelGatesAndTheTopLevelRefuseAndKeepThePoint) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    // Three points for three attempts: the one at player level 4 is refused, the one at level 5
    // spends a point, and the one at the top stat level is refused, which leaves the 2 checked at
    // the end.
    PlayerInfoManager::SetUpgradePoints(3);
    game.RunFrames();
    game.Touch("UpgradeButton");
    UpgradeManager& upgrades = *UpgradeManager::Instance();
    UpgradeElement& stamina = *Scenes::FindObject("Upgrade Stamina")->Get<UpgradeElement>();

    // From level 2 a stat needs player level 5.
    StatsManager::SaveStat(StatsList::Stamina, 2);
    PlayerInfoManager::SetLevel(4);
    EXPECT_FALSE(upgrades.EnoughLevelForStatUping(stamina));
    upgrades.Upgrade(stamina);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Stamina), 2);
    PlayerInfoManager::SetLevel(5);
    upgrades.Upgrade(stamina);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Stamina), 3);
    // Raising stamina refills it, and a full refill takes a minute.
    const CharacterStat& bar = game.Hero().stats.stamina;
    EXPECT_EQ(bar.Current, bar.Max);
    EXPECT_FLOAT_EQ(bar.RegenPerSecond, bar.Max / 60);

    // At the last gate's level everything opens, up to the top level.
    PlayerInfoManager::SetLevel(12);
    StatsManager::SaveStat(StatsList::Stamina, 5);
    upgrades.Upgrade(stamina);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Stamina), 5);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 2);
}

}  // namespace
}  // namespace Testing
