/*
 * Opens the daily gift window in a city game and clicks three of its day tiles at three screen
 * shapes. After each click the chosen tile's screen rectangle must overlap no other tile, nor the
 * hint and contents texts of the same card.
 */
#include "engine/ui/rectangle.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

TEST(DailyGift, TheChosenDayGrowsClearOfItsNeighboursAndTheTextAbove) {
    // The stored receiving time is cleared through the callback handed to the driver, and the
    // window has to be up one second into the game.
    GameDriver game =
        GameDriver::InCity({}, [] { BaseProfile::ClearValue(DailyBonusesManager::bonusReceivingTimeKey); });
    game.Wait(1s);
    ASSERT_TRUE(game.Shows("DailyBonus"));

    const Ref<Object> days = Scenes::FindObject("DailyBonus/Card/Days");
    const Ref<Object> hint = Scenes::FindObject("DailyBonus/Card/Hint");
    const Ref<Object> contents = Scenes::FindObject("DailyBonus/Card/Contents");
    const auto placeOf = [&](int day) { return days->Child(day).Get<Ui::Rectangle>()->ScreenRect(); };
    for (const Int2 size : {Int2{1280, 720}, Int2{1024, 768}, Int2{2560, 1080}}) {
        game.Resize(size);
        game.RunFrames(2);
        for (const int chosen : {0, 3, 6}) {
            // Children count from 0 but the tiles' names from 1, so index 3 is "Day 4".
            game.Click(fmt::format("DailyBonus/Card/Days/Day {}", chosen + 1));
            // Rectangles are read only after these frames, so they show the tile as it stands
            // after the click.
            game.RunFrames(2);
            if (chosen == 3) game.Screenshot(fmt::format("daily-gift-{}x{}", size.x, size.y));
            const Rect grown = placeOf(chosen);
            for (int other = 0; other < days->ChildCount(); ++other) {
                // The chosen tile is let through first because its rectangle overlaps itself.
                EXPECT_TRUE(other == chosen || !grown.Overlaps(placeOf(other))) << chosen << " and " << other;
            }
            EXPECT_FALSE(grown.Overlaps(hint->Get<Ui::Rectangle>()->ScreenRect())) << chosen;
            EXPECT_FALSE(grown.Overlaps(contents->Get<Ui::Rectangle>()->ScreenRect())) << chosen;
        }
    }
}

}  // namespace
}  // namespace Testing
