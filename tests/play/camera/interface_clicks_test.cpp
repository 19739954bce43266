#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/named_input.h"
#include "engine/scene/scenes.h"
#include "game/camera/input/control_names.h"
#include "game/services/triggers/ads_triggers.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

/// Clicks the button as a player does, and tells whether the hero's gun was asked to fire meanwhile.
bool ClickFires(GameDriver& game, std::string_view path) {
    bool fired = false;
    game.MoveMouseTo(game.PlaceOf(path));
    game.KeyDown(Key::MouseLeft);
    for (int i = 0; i < 12; ++i) {
        if (i == 5) game.KeyUp(Key::MouseLeft);
        game.RunFrames();
        fired |= NamedInput::IsHeld(ControlNames::FireName);
    }
    return fired;
}

// A card that comes up over the city, wherever it stands, frees the cursor: a click on it is the card's, closes it,
// and never reaches the hero's gun.
TEST(InterfaceClicks, ACardOverTheCityTakesTheClickThatClosesIt) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1500ms);
    Scenes::Find<AdsTimer>()->CallAd();
    game.RunFrames(2);
    ASSERT_TRUE(game.Shows("AdsCaller/Offer/Card/Close"));
    EXPECT_FALSE(Mouse::IsLocked()) << "the card left the cursor locked, so it could not be clicked";
    EXPECT_FALSE(ClickFires(game, "AdsCaller/Offer/Card/Close"));
    EXPECT_FALSE(game.Shows("AdsCaller/Offer"));
    game.RunFrames(2);
    EXPECT_TRUE(Mouse::IsLocked()) << "the view did not take the mouse back";

    // The map and the pause menu, opened by their keys and closed by their buttons.
    for (const auto& [key, panel, close] : {std::tuple{Key::M, "FullMap", "FullMap/CloseMap"},
                                            std::tuple{Key::Escape, "Pause/Card", "Pause/Card/Resume"}}) {
        SCOPED_TRACE(panel);
        game.Press(key);
        game.WaitToShow(panel, 3s);
        EXPECT_FALSE(ClickFires(game, close));
        game.RunFrames(2);
        EXPECT_FALSE(game.Shows(panel));
    }
}

}  // namespace
}  // namespace Testing
