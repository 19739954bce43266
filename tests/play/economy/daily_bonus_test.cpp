/*
 * Plays the daily gift window through the running game: it starts with no collection on record,
 * clicks days and buttons, and compares the gift lines and the player's money with expected
 * figures. Later days are reached by relaunching the same game with a time offset, so stored
 * progress carries over from step to step. The money read before the first collection is the base
 * for the sums that follow it.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using namespace std::chrono_literals;
using testing::ElementsAre;

std::vector<std::string> ContentsLines() {
    std::vector<std::string> texts;
    for (const Ref<BonusInfoPrimitive>& line : Scenes::FindObject("DailyBonus")->GetAllInChildren<BonusInfoPrimitive>())
        texts.push_back(line->InfoText->Value);
    return texts;
}

/// A player who has never collected a gift, on the first launch only.
GameDriver NewPlayer() {
    // The flag sits behind a shared pointer, so copies of the callback share one value.
    // std::exchange yields true once and then false, so a relaunch keeps the stored collection
    // time.
    return GameDriver::InCity({}, [first = std::make_shared<bool>(true)] {
        if (std::exchange(*first, false)) BaseProfile::ClearValue(DailyBonusesManager::bonusReceivingTimeKey);
    });
}

TEST(DailyBonus, TheFirstStartOffersDayOneOnceADayAndTheNextDayOffersDayTwo) {
    GameDriver game = NewPlayer();
    game.Wait(1s);
    ASSERT_TRUE(game.Shows("DailyBonus"));
    const Ref<DailyBonusesManager> bonuses = DailyBonusesManager::Instance();
    // BonusID counts from zero: day one is 0, and "Day 3" below is 2.
    EXPECT_EQ(bonuses->Selected()->BonusID, 0);
    EXPECT_THAT(ContentsLines(), ElementsAre("Money: 250"));
    game.Screenshot("daily-bonus-day-one");

    // Looking at another day shows its gift, but collecting pays today's.
    game.Click("DailyBonus/Card/Days/Day 3");
    EXPECT_EQ(bonuses->Selected()->BonusID, 2);
    EXPECT_THAT(ContentsLines(), ElementsAre("Gems: 5"));
    game.Click("DailyBonus/Card/Buttons/Advert");
    EXPECT_TRUE(game.Shows("DailyBonus"));
    const int money = PlayerInfoManager::Money();
    game.Click("DailyBonus/Card/Buttons/Collect");
    game.Wait(500ms);
    EXPECT_EQ(PlayerInfoManager::Money(), money + 250);
    EXPECT_FALSE(game.Shows("DailyBonus"));

    game.Relaunch(2h);
    game.Wait(1s);
    EXPECT_FALSE(game.Shows("DailyBonus"));
    EXPECT_EQ(PlayerInfoManager::Money(), money + 250);

    game.Relaunch(24h);
    game.Wait(1s);
    ASSERT_TRUE(game.Shows("DailyBonus"));
    EXPECT_EQ(DailyBonusesManager::Instance()->Selected()->BonusID, 1);
    EXPECT_EQ(Scenes::FindObject("DailyBonus/Card/Days")->ChildCount(), 7);
    EXPECT_THAT(ContentsLines(), ElementsAre("Money: 400"));
    game.Screenshot("daily-bonus-day-two");
    game.Click("DailyBonus/Card/Buttons/Collect");
    // Both gifts since `money` was read: 250 for day one and 400 for day two.
    EXPECT_EQ(PlayerInfoManager::Money(), money + 650);
    // A second press the same day pays nothing.
    DailyBonusesManager::Instance()->ProceedCurrentBonus();
    EXPECT_EQ(PlayerInfoManager::Money(), money + 650);
}

TEST(DailyBonus, EscPutsTheGiftOffForLater) {
    GameDriver game = NewPlayer();
    game.Wait(1s);
    ASSERT_TRUE(game.Shows("DailyBonus"));
    const int money = PlayerInfoManager::Money();
    game.Press(Key::Escape);
    game.RunFrames(2);
    EXPECT_FALSE(game.Shows("DailyBonus"));
    // The press that closes the gift must not open the pause card as well.
    EXPECT_FALSE(game.Shows("Pause/Card/Resume"));
    EXPECT_EQ(PlayerInfoManager::Money(), money);
}

}  // namespace
}  // namespace Testing
