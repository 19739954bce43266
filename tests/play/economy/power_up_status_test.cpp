#include <gtest/gtest.h>

#include "content/tables/characters.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/power_up_items.h"
#include "game/economy/powerups/power_up_time_status.h"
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
    EXPECT_EQ(panel.ShownCount(), 0);

    warden.Activate();
    game.Wait(2500ms);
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
    EXPECT_FALSE(item.Host().IsActive());
}

}  // namespace
}  // namespace Testing
