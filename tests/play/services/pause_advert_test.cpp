/*
 * Presses the back key before, during and after the advert that a pause brings. The overlay has to
 * hold the key while the advert is loading, the pause menu has to survive the advert, and
 * afterwards the key has to close the menu and let time run again.
 */
#include "engine/online/adverts_local.h"
#include "game/services/online/check_internet_connection.h"
#include "game/services/online/tallyhubcall.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Adverts::Format;
using Engine::Adverts::Local;

TEST(PauseAdvert, TheBackKeyWaitsForTheAdvertAndThePauseIsStillThereAfterIt) {
    GameDriver game = GameDriver::InCity({.Adverts = true}, [] { *tallyhubcall::adShow = true; });
    game.WaitUntil([] { return Local().OpenCardFormat() == Format::AppOpen; }, 6s);
    // The advert of the start must be out of the way first, or the later wait for a card would
    // meet this one.
    game.Click("AdvertCard/Corner/Close");
    game.Wait(500ms);
    CheckInternetConnection::Instance()->IsInternetConnected = true;

    game.Press(Key::Escape);
    ASSERT_TRUE(game.Shows("Pause/Card"));
    ASSERT_TRUE(game.Shows("PauseAdvertLoading"));
    // A player who thinks the overlay stuck presses the back key, again and again.
    for (int press = 0; press < 3; ++press) {
        // Three presses half a second apart: each must leave the overlay standing, and none may
        // close the pause behind it.
        game.Wait(500ms);
        game.Press(Key::Escape);
        EXPECT_TRUE(game.Shows("PauseAdvertLoading")) << press;
    }
    game.WaitUntil([] { return Local().OpenCardFormat() == Format::Interstitial; }, 3s);
    game.Screenshot("pause-advert-card");
    game.Click("AdvertCard/Corner/Close");
    game.RunFrames(3);
    game.Screenshot("pause-after-advert");
    EXPECT_TRUE(game.Shows("Pause/Card/Resume"));
    EXPECT_FALSE(game.Shows("PauseAdvertLoading"));

    // Once the advert is over the back key is the player's again.
    game.Press(Key::Escape);
    game.RunFrames(2);
    EXPECT_FALSE(game.Shows("Pause/Card"));
    // Closing the menu must also undo the freeze, so the scale is checked apart from the card.
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Testing
