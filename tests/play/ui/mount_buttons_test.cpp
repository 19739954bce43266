#include <gtest/gtest.h>

#include "content/city/layout/places.h"
#include "game/character/player/player.h"
#include "game/ui/screen/ui_game.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

bool SmokeShows() { return UIGame::Instance()->particleToDeactive->IsActive(); }

TEST(MountButtons, EachCreatureBringsItsOwnButtonsAndLeavesSmokeWhereHeGetsOff) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    UIGame& screen = *UIGame::Instance();
    Player& hero = game.Hero();
    EXPECT_FALSE(game.Shows("GetOffDino"));
    EXPECT_FALSE(SmokeShows());

    screen.ActivateDino();
    game.Wait(300ms);
    ASSERT_TRUE(game.Shows("GetOffDino"));
    EXPECT_FALSE(game.Shows("GetOffHorse"));
    // It does not fly.
    game.Press(Key::F);
    game.Wait(500ms);
    EXPECT_FALSE(hero.IsFlying());
    game.Screenshot("mount-dino-buttons");
    game.Touch("GetOffDino");
    EXPECT_FALSE(hero.isDinoActive);
    EXPECT_FALSE(game.Shows("GetOffDino"));
    game.Wait(500ms);
    EXPECT_TRUE(SmokeShows());
    game.Screenshot("mount-smoke");
    game.Wait(3s);
    EXPECT_FALSE(SmokeShows());

    // Away from the boards by the start, whose button the same key works, E takes him off the horse.
    game.PlaceHero(Content::PlaceNamed("Start").Offset({20, 0, 20}));
    screen.ActivateHorse();
    game.Wait(300ms);
    ASSERT_TRUE(game.Shows("GetOffHorse"));
    game.Press(Key::E);
    EXPECT_FALSE(hero.isHorseActive);
    EXPECT_TRUE(hero.rootModel->IsActive());

    // The dragon flies with a flame of its own.
    screen.ActivateDragon();
    game.Wait(1s);
    EXPECT_TRUE(hero.IsFlying());
    EXPECT_TRUE(game.Shows("DragonFlame"));
    game.Screenshot("mount-dragon-buttons");
}

}  // namespace
}  // namespace Testing
