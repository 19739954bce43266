/*
 * Lets the rating prompt come by its own timer in the city and checks what it waits for, what it
 * freezes and how it is closed. The advert caller is on the screen when the prompt falls due, so
 * the prompt has to wait until that is closed. Movement on the W key is measured after each way of
 * closing, to show that control came back.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "game/character/player/player.h"
#include "game/services/triggers/ads_triggers.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

// Measures the straight line between start and end of one second on the key, so a result near 0
// means that the key did not reach the hero.
float MovedOnW(GameDriver& game) {
    const Vec3 before = game.Hero().Host().Position();
    game.Hold(Key::W, 1s);
    return Distance(before, game.Hero().Host().Position());
}

TEST(RateUs, TheTimersPromptWaitsForAClearScreenAndHoldsTheGameUntilClosed) {
    GameDriver game = GameDriver::InCity({.FreshInstall = true});
    const AdsTimer& timer = *Scenes::Find<AdsTimer>();
    // The street's toughs would have him down long before the prompt is due.
    while (Time::Now() < timer.rateUsDelay - 2) {
        // Goes on in steps of 5 s, so the loop ends at most 3 s past the delay. With a delay of
        // 100, it stops between 98 and 103.
        game.Wait(5s);
        game.Hero().Health.Setup();
    }
    ASSERT_TRUE(game.Shows("AdsCaller/Offer/Card")) << "the advert caller came on its own period";
    game.Wait(4s);
    EXPECT_FALSE(game.Shows("RateUs/Card")) << "the prompt came over the advert caller";

    game.Screenshot("advert-caller");
    game.Touch("AdsCaller/Offer/Card/Close");
    game.WaitToShow("RateUs/Card", 6s);
    game.Screenshot("rate-us-timer");
    EXPECT_EQ(Time::Scale(), 0) << "the game went on behind the prompt";

    game.Press(Key::Escape);
    game.Wait(300ms);
    EXPECT_FALSE(game.Shows("RateUs/Card")) << "the back key does not close it";
    EXPECT_FALSE(game.Shows("Pause/Card")) << "the back key reached the pause menu too";
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(MovedOnW(game), 1) << "his keys stayed cut";

    // Closing by the back key was not a rating, so the prompt may come again. It is called
    // directly here instead of waiting out the delay.
    Scenes::Find<AdsTimer>()->RateUs();
    game.WaitToShow("RateUs/Card", 1s);
    game.Touch("RateUs/Card/Buttons/Close");
    game.Wait(300ms);
    EXPECT_FALSE(game.Shows("RateUs/Card"));
    EXPECT_GT(MovedOnW(game), 1);
}

}  // namespace
}  // namespace Testing
