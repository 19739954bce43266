#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "game/character/player/player.h"
#include "game/character/props/character_props_controller.h"
#include "game/character/props/prop_pick_up_dummy.h"
#include "support/adverts.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

TEST(Rides, TheSkateboardByTheStartCarriesHimAndIsLeftAMetreBehind) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    OpenAdverts(game);
    const auto rides = Scenes::FindAll<PropPickUpDummy>();
    const auto board = std::ranges::find_if(
        rides, [](const Ref<PropPickUpDummy>& ride) { return ride->type == HumanoidBehaiviour::SkateBoard; });
    ASSERT_NE(board, rides.end());
    Object& ride = (*board)->Host();
    const Vec3 lying = ride.Position();
    EXPECT_FALSE(game.Shows("Walking/Ride"));
    game.PlaceHero(lying + kForward * 1.5f, 180);
    game.WaitUntil([&] { return game.Shows("Walking/Ride"); }, 2s);
    game.Screenshot("skateboard-offered");

    game.Press(Key::E);
    WatchAdvert(game);
    game.Wait(1500ms);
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
    EXPECT_LT(Distance(ride.Position(), hero.Position() - hero.Forward()), 0.3f);
    game.Wait(500ms);
    game.Screenshot("skateboard-left");
}

}  // namespace
}  // namespace Testing
