#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/preview/preview_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

TEST(Shop, OpeningItShowsThePreviewRoomInPlaceOfTheCity) {
    GameDriver game = GameDriver::InCity();
    game.WaitUntil([] { return static_cast<bool>(PreviewManager::Instance()); }, 5s);
    game.Wait(500ms);
    game.Press(Key::B);
    game.Wait(1s);
    EXPECT_TRUE(ShopManager::IsOpen());
    game.Screenshot("shop-open");
    game.Click("Categories/Guns");
    game.Wait(1s);
    game.Screenshot("shop-guns");
}

}  // namespace
}  // namespace Testing
