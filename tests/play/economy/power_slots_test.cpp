/*
 * Walks the flight power through a whole round in one running game: taken off in the shop, put
 * back into a chosen active slot, then used in the city. Every step starts from the state the step
 * before left, so the order of clicks matters. The ability manager, the power's own button and the
 * flying hero are each asked in turn whether they agree.
 */
#include <gtest/gtest.h>

#include "content/tables/shop/abilities.h"
#include "engine/ui/text.h"
#include "game/character/abilities/player_ability_manager.h"
#include "game/character/player/player.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/preview/preview_manager.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"
#include "play/economy/open_shop.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

TEST(PowerSlots, TakenOffFlightLosesItsButtonAndBackInAnActiveSlotHeFliesAgain) {
    GameDriver game = GameDriver::InCity();
    GameItemAbility& flight = *ItemsManager::Instance()->GetItem(Content::kFlight).As<GameItemAbility>();
    OpenShopByKey(game);
    Ref<ShopItem> entry;
    Ref<ShopCategory> category;
    ASSERT_TRUE(ShopManager::Instance()->GetShopItem(flight.ID, entry, category));
    game.Click("Categories/" + category->Host().Name());
    game.RunFrames();
    game.Click(fmt::format("Lists/{}/Viewport/Content/{}", category->Host().Name(), entry->Host().Name()));
    game.Wait(1s);
    // The label proves that the power is equipped on arrival; otherwise the first click below
    // would put it on, not take it off.
    EXPECT_EQ(Scenes::FindObject("Equip/Label")->Get<Ui::Text>()->Value, "Take off");

    game.Click("Equip");
    EXPECT_FALSE(PlayerAbilityManager::IsAbilityAdded(flight));
    EXPECT_FALSE(dynamic_cast<GameItemFly&>(flight).FlyButton->IsActiveSelf()) << "its button goes";
    // The same button now leads to a choice of slot, and the power is expected back only after a
    // slot is clicked.
    game.Click("Equip");
    game.Wait(300ms);
    game.Screenshot("power-slots");
    ASSERT_TRUE(game.Shows("Active/Slot2"));
    EXPECT_FALSE(game.Shows("Active/Slot3"));
    game.Click("Active/Slot2");
    EXPECT_TRUE(PlayerAbilityManager::IsAbilityAdded(flight));

    game.Click("ShopScreen/Close");
    // The keys are meant for the hero, so the shop has to be gone before F is pressed.
    game.WaitUntil([] { return !ShopManager::IsOpen(); }, 2s);
    game.Wait(500ms);
    EXPECT_TRUE(game.Shows("TakeOff/Fly"));
    game.Press(Key::F);
    game.WaitUntil([&] { return game.Hero().IsFlying(); }, 2s);
    game.Screenshot("power-flying-again");
}

}  // namespace
}  // namespace Testing
