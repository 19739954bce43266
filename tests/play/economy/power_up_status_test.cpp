/*
 * Runs a character power-up through its life and follows it on the time display, in the shop and
 * on the hero. One test starts and stops it by direct calls and watches the panel and its tooltip.
 * The other buys and equips it by clicks, then lets the clock run out. Both use the shared item
 * from ItemsManager, so what the test reads from the item is the state that the game itself is
 * changing.
 */
#include <gtest/gtest.h>

#include "content/tables/characters/characters.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/character/player/player_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/power_up_items.h"
#include "game/economy/powerups/power_up_time_status.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using namespace std::chrono_literals;

TEST(PowerUpStatus, ARunningCharacterShowsItsTimeOnTheDisplayAndLeavesWhenItStops) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    auto& warden = *ItemsManager::Instance()->GetItem(Content::kWardenItem).As<GameItemPlayerChanger>();
    ShopManager::Instance()->Give(warden, false);
    const PowerUpTimeStatusPanel& panel = *Scenes::Find<PowerUpTimeStatusPanel>();
    // Owning the item does not put it on the display; only a running one has an entry.
    EXPECT_EQ(panel.ShownCount(), 0);

    warden.Activate();
    // After 2.5 seconds of a 300-second run about 297 are left. The label drops the started
    // minute, so it reads 4m and not 5m.
    game.Wait(2500ms);
    // Has to stop the test on failure, because the next line dereferences the panel's first entry.
    ASSERT_EQ(panel.ShownCount(), 1);
    const PowerUpTimeStatusItem& item = *panel.Host().GetInChildren<PowerUpTimeStatusItem>();
    EXPECT_EQ(item.CurrentPowerUp(), Ref<GameItemPowerUp>(warden));
    // Five minutes, less what has run.
    EXPECT_EQ(item.TimerText->Value, "4m");
    game.Screenshot("power-up-status");

    // Up on the left, so its description opens below it and to the right, and closes by itself.
    game.Touch("PowerUpTimeStatusItem(Clone)");
    ASSERT_TRUE(game.Shows("Tooltip/Card"));
    const Rect tip = Scenes::FindObject("Tooltip")->Get<Ui::Rectangle>()->ScreenRect();
    const Rect shown = item.Get<Ui::Rectangle>()->ScreenRect();
    // Screen y grows upwards, so "below" means that the tooltip's top edge is no higher than the
    // entry's bottom edge. The 1 here and in the next check is slack for rounding.
    EXPECT_LE(tip.Max().y, shown.Min().y + 1);
    EXPECT_GE(tip.Min().x, shown.Max().x - 1);
    EXPECT_NE(Scenes::FindObject("Tooltip/Card/Text")->Get<Ui::Text>()->Value.find(warden.ShopVariables.Description),
              std::string::npos);
    game.Screenshot("power-up-tooltip");
    game.Wait(3500ms);
    EXPECT_FALSE(game.Shows("Tooltip/Card"));

    warden.Deactivate();
    game.Wait(2500ms);
    EXPECT_EQ(panel.ShownCount(), 0);
    // The entry is read after it has left the display, so this relies on the panel switching its
    // object off and keeping it alive.
    EXPECT_FALSE(item.Host().IsActive());
}

TEST(PowerUpStatus, ACharacterBoughtInTheShopStandsStillThereRunsOutOnItsOwnAndThenCoolsDown) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    auto& warden = *ItemsManager::Instance()->GetItem(Content::kWardenItem).As<GameItemPlayerChanger>();
    // A short run, so that it ends within the test.
    warden.Duration = 6;
    // He gets exactly the level and the price that the item asks for, which is why the purse must
    // be at 0 after the purchase.
    PlayerInfoManager::SetLevel(warden.ShopVariables.playerLvl);
    PlayerInfoManager::SetMoney(warden.ShopVariables.price);
    game.Press(Key::B);
    game.WaitUntil([] { return ShopManager::IsOpen(); }, 2s);
    Ref<ShopItem> entry;
    Ref<ShopCategory> category;
    ASSERT_TRUE(ShopManager::Instance()->GetShopItem(warden.ID, entry, category));
    // Writes into the captured entry and category, so after each call both belong to the item
    // asked for last. The tab is opened once for the two characters, which must therefore share a
    // category.
    const auto entryOf = [&](int id) {
        ShopManager::Instance()->GetShopItem(id, entry, category);
        return fmt::format("Lists/{}/Viewport/Content/{}", category->Host().Name(), entry->Host().Name());
    };
    game.Click("Categories/" + category->Host().Name());
    game.Click(entryOf(Content::kRobotItem));
    game.Wait(1500ms);
    game.Screenshot("shop-robot");
    game.Click(entryOf(warden.ID));
    game.Wait(1500ms);
    game.Screenshot("shop-warden");
    game.Click("BuyPanel/Buy");
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    game.Click("Actions/Equip");
    ASSERT_TRUE(warden.isActive());
    EXPECT_FALSE(PlayerManager::Instance()->PlayerIsDefault());

    game.Wait(4s);
    // Four seconds have passed since he was equipped, yet all six remain.
    EXPECT_EQ(warden.RemainingDuration(), 6) << "the shop stops the clock";
    game.Screenshot("power-up-in-shop");
    game.Click("ShopScreen/Close");
    game.WaitUntil([] { return !ShopManager::IsOpen(); }, 2s);
    // The clock runs again once the shop is closed: in 3.5 seconds three whole seconds come off, 6
    // - 3 = 3.
    game.Wait(3500ms);
    EXPECT_EQ(warden.RemainingDuration(), 3);

    // Nothing calls Deactivate here; the run has to end by its own clock.
    game.WaitUntil([&] { return !warden.isActive(); }, 5s);
    EXPECT_TRUE(PlayerManager::Instance()->PlayerIsDefault()) << "the hero is back";
    EXPECT_FALSE(warden.CanBeEquiped()) << "cooling down";
    warden.UpdateItem();
    // Part of the cooldown has already passed when it is read, so the check accepts a range just
    // under the full 600.
    EXPECT_GT(warden.RemainingCooldawn(), 590);
    EXPECT_LE(warden.RemainingCooldawn(), 600);
}

}  // namespace
}  // namespace Testing
