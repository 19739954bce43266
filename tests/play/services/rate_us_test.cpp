/*
 * Follows the rating prompt from the timer's call to a finished rating, then calls the timer again
 * to see that a player who has rated is left in peace. LitStars reads the chosen rating from the
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "game/services/promo/store_presence.h"
#include "game/services/triggers/ads_triggers.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

// Counts the stars whose last child is active, that child being the lit picture. Each adds 0 or 1.
int LitStars() {
    int lit = 0;
    for (int i = 1; i <= 5; ++i) {
        const Ref<Object> star = Scenes::FindObject(fmt::format("RateUs/Card/Stars/Star{}", i));
        lit += star->Children().back()->IsActive();
    }
    return lit;
}

TEST(RateUs, TheTimerOffersItUntilThePlayerHasRated) {
    GameDriver game = GameDriver::InCity({.FreshInstall = true});
    AdsTimer& timer = *Scenes::Find<AdsTimer>();
    timer.RateUs();
    game.Wait(500ms);
    ASSERT_TRUE(game.Shows("RateUs/Card"));
    // No star is chosen yet, so there is nothing to send and the button stays hidden.
    EXPECT_FALSE(game.Shows("RateUs/Card/Buttons/reviewBtn"));
    game.Click("RateUs/Card/Stars/Star5");
    // The later press wins, downwards too: five stars, then three, must leave three lit.
    game.Click("RateUs/Card/Stars/Star3");
    EXPECT_EQ(LitStars(), 3);
    game.Screenshot("rate-us");
    game.Click("RateUs/Card/Buttons/reviewBtn");
    game.Wait(300ms);
    EXPECT_TRUE(game.Shows("RateUs/Card/thanksPanel"));
    game.Screenshot("rate-us-thanks");
    EXPECT_TRUE(RateUs::HasRated());
    EXPECT_EQ(game.Log().Count("In-app review"), 0) << "three stars ask for no store review";
    game.Click("RateUs/Card/thanksPanel/Words/Done");
    EXPECT_FALSE(game.Shows("RateUs/Card"));

    timer.RateUs();
    game.Wait(500ms);
    EXPECT_FALSE(game.Shows("RateUs/Card")) << "it came back after the rating";
}

}  // namespace
}  // namespace Testing
