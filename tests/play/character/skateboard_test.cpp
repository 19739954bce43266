/*
 * Uses the skateboard that the city itself contains, once with a connection and once without.
 * Online, the path runs from the offer through the advert and the mounting to riding and stepping
 * off; offline, pressing the same key only brings a message, and the take-off control returns
 * after a delay.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "game/camera/input/pads/button_handler.h"
#include "game/character/player/player.h"
#include "game/character/props/character_props_controller.h"
#include "game/character/props/prop_pick_up_dummy.h"
#include "game/services/online/check_internet_connection.h"
#include "game/ui/screen/ui_game.h"
#include "support/adverts.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

// Takes the first skateboard found and throws if there is none, so callers get a valid object or a
// clear failure. The city must already be loaded.
Object& LyingSkateboard() {
    const auto rides = Scenes::FindAll<PropPickUpDummy>();
    const auto board = std::ranges::find_if(
        rides, [](const Ref<PropPickUpDummy>& ride) { return ride->type == HumanoidBehaiviour::SkateBoard; });
    if (board == rides.end()) throw std::runtime_error("no skateboard lies in the city");
    return (*board)->Host();
}

TEST(Rides, TheSkateboardByTheStartCarriesHimAndIsLeftAMetreBehind) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    OpenAdverts(game);
    Object& ride = LyingSkateboard();
    const Vec3 lying = ride.Position();
    EXPECT_FALSE(game.Shows("Walking/Ride"));
    // He stands 1.5 m along the forward axis and is turned by 180 degrees, which makes him face
    // the board.
    game.PlaceHero(lying + kForward * 1.5f, 180);
    game.WaitUntil([&] { return game.Shows("Walking/Ride"); }, 2s);
    game.Screenshot("skateboard-offered");

    game.Press(Key::E);
    WatchAdvert(game);
    game.Wait(1500ms);
    // The two checks bracket the mounting time: not yet skating 1.5 s after the advert, skating at
    // 2.2 s.
    EXPECT_FALSE(CharacterPropsController::IsSkating());
    game.Wait(700ms);
    EXPECT_TRUE(CharacterPropsController::IsSkating());
    EXPECT_FALSE(ride.IsActive());

    Player& hero = game.Hero();
    game.Hold({Key::W, Key::LeftShift}, 1500ms);
    EXPECT_GT(Distance(hero.Position(), lying), 10);
    EXPECT_TRUE(CharacterPropsController::IsSkating() && !hero.CurrentRagdoll());
    game.Screenshot("skateboard-riding");
    game.Press(Key::E);
    EXPECT_FALSE(CharacterPropsController::HasProp());
    EXPECT_TRUE(ride.IsActive());
    // He leaves it one step of his own forward direction behind him, give or take 0.3 m.
    EXPECT_LT(Distance(ride.Position(), hero.Position() - hero.Forward()), 0.3f);
    game.Wait(500ms);
    game.Screenshot("skateboard-left");
}

TEST(Rides, OfflineTheRideIsRefusedAndTheTakeOffComesBackTwoSecondsLater) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    Object& ride = LyingSkateboard();
    Object& takeOff = *UIGame::Instance()->flyBtn->Host().Parent();
    // As a scene that keeps him on the ground would leave it.
    takeOff.SetActive(false);
    CheckInternetConnection::Instance()->IsInternetConnected = false;
    game.PlaceHero(ride.Position() + kForward * 1.5f, 180);
    // The offer appears even offline; the refusal comes only when he accepts it.
    game.WaitUntil([&] { return game.Shows("Walking/Ride"); }, 2s);

    game.Press(Key::E);
    game.RunFrames();
    EXPECT_TRUE(game.Shows("internetMsg"));
    game.Screenshot("ride-offline");
    game.Wait(1800ms);
    // Hidden after 1.8 s and back after 2.2 s, which brackets the two seconds. Asking for the
    // object's own flag keeps its parents' state out of the answer.
    EXPECT_FALSE(takeOff.IsActiveSelf());
    game.Wait(400ms);
    EXPECT_TRUE(takeOff.IsActiveSelf());
    EXPECT_TRUE(game.Shows("TakeOff/Fly"));
    game.Screenshot("ride-offline-take-off-back");
    EXPECT_FALSE(CharacterPropsController::HasProp());
    EXPECT_TRUE(ride.IsActive());
}

}  // namespace
}  // namespace Testing
