/*
 * Presses the keys that open the map, the quest list, the weapon panel and the shop, and checks
 * that the play comes back when they close. Closing happens in two ways here: by the same key
 * pressed again, or by the hero's death while a panel is open. Either way the game canvas must
 * show again, and the corner map must have its usual size.
 */
#include "game/economy/preview/preview_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/ui/map/mini_map.h"
#include "play/economy/open_shop.h"
#include "support/adverts.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

using PanelKeys = HeroScene;

TEST_F(PanelKeys, TheKeyThatOpensAPanelClosesItAgain) {
    StandAt(street);
    const std::pair<Key, std::string_view> panels[] = {
        {Key::M, "Canvas/FullMap"}, {Key::J, "Canvas/QuestList"}, {Key::Tab, "Canvas/WeaponPanel"}};
    // The panels share one game, so each must close fully before the next key is pressed. A time
    // scale other than 1 would mean that the pause outlived its panel.
    for (const auto& [key, panel] : panels) {
        game.Press(key);
        game.Wait(300ms);
        ASSERT_TRUE(game.Shows(panel)) << panel;
        game.Press(key);
        game.Wait(300ms);
        EXPECT_FALSE(game.Shows(panel)) << panel;
        EXPECT_TRUE(game.Shows("Canvas/Game")) << panel;
        EXPECT_EQ(Time::Scale(), 1) << panel;
    }
    // Checked because the full map and the corner map share this size: it must not keep the full
    // map's.
    EXPECT_EQ(MiniMap::Instance()->Size(), MiniMap::Instance()->MiniMapOrthographicSize);
    // And the play's keys work again.
    game.Press(Key::M);
    game.Wait(300ms);
    EXPECT_TRUE(game.Shows("Canvas/FullMap"));
}

TEST_F(PanelKeys, WhoFallsWithTheMapOrTheListOpenSeesTheReviveOfferOverThePlay) {
    StandAt(street);
    for (const Key key : {Key::M, Key::J}) {
        game.Press(key);
        game.Wait(300ms);
        hero.Die();
        game.Wait(1s);
        game.Screenshot(fmt::format("revive-after-{}", KeyLabel(key)));
        EXPECT_TRUE(game.Shows("Canvas/Revive/Card/Revive"));
        EXPECT_TRUE(game.Shows("Canvas/Game"));
        EXPECT_FALSE(game.Shows("Canvas/FullMap"));
        EXPECT_FALSE(game.Shows("Canvas/QuestList"));
        EXPECT_EQ(MiniMap::Instance()->Size(), MiniMap::Instance()->MiniMapOrthographicSize);
        // The second pass kills him again, so he has to be alive and back in play by then.
        ReviveWithAdvert(game);
        game.Wait(1s);
    }
}

TEST(ShopKey, TheShopsKeyClosesItToo) {
    GameDriver game = GameDriver::InCity();
    OpenShopByKey(game);
    game.Wait(500ms);
    game.Press(Key::B);
    game.WaitUntil([] { return !ShopManager::IsOpen(); }, 2s);
    EXPECT_TRUE(game.Shows("Canvas/Game"));
}

}  // namespace
}  // namespace Testing
