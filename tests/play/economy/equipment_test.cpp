/*
 * Checks equipment and the item catalogue in a running city. A bought rifle is followed from the
 * shop into its weapon slot and across a restart, the hero's default suit is inspected part by
 * part, and the catalogue's IDs are held to a fixed range. Rifle and Weapons look their objects up
 * through the managers on each call, so they can be used again after a relaunch.
 */
#include <gtest/gtest.h>

#include "game/character/player/player_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/equipment/player_store_profile.h"
#include "game/economy/equipment/stuff_helper.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/sales_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kRifle = 112;
constexpr int kMainSlot = 3;

GameItemWeapon& Rifle() { return *ItemsManager::Instance()->GetItem(kRifle).As<GameItemWeapon>(); }
WeaponController& Weapons() { return *PlayerManager::Instance()->WeaponController(); }

TEST(Equipment, ABoughtRifleGoesIntoTheMainSlotAndIsThereAfterARestart) {
    GameDriver game = GameDriver::InCity();
    PlayerInfoManager::SetMoney(10000);
    // It may be on sale today.
    const int price = RoundToInt(Rifle().ShopVariables.price * (1 - SalesManager::GetSale(kRifle) / 100));
    ShopManager::Instance()->Buy(Rifle());
    // The money was set to 10000 just before the purchase, so what is left shows the exact charge,
    // with any sale already taken off in `price`.
    EXPECT_EQ(PlayerInfoManager::Money(), 10000 - price);
    // Buying alone has to equip the rifle; no Equip call comes before this check.
    EXPECT_TRUE(StuffManager::Instance()->AlredyEquiped(Rifle()));
    EXPECT_FALSE(Weapons().WeaponSlotIsEmpty(kMainSlot));

    game.Relaunch();
    game.Wait(1s);
    EXPECT_EQ(PlayerInfoManager::Money(), 10000 - price);
    EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(Rifle()));
    // An assertion, because the lines below choose this slot and dereference the weapon in it.
    ASSERT_FALSE(Weapons().WeaponSlotIsEmpty(kMainSlot));
    Weapons().ChooseSlot(kMainSlot);
    game.Wait(500ms);
    EXPECT_EQ(Weapons().CurrentWeapon()->WeaponNameInList, WeaponNameList::M4A1);
    game.Screenshot("rifle-after-restart");

    // Equipping it again from the shop's button takes it off.
    ShopManager::Instance()->Equip(Rifle(), false);
    EXPECT_TRUE(Weapons().WeaponSlotIsEmpty(kMainSlot));
}

TEST(Equipment, TheHerosSuitIsMadeOfPartsThatClothesCanReplace) {
    GameDriver game = GameDriver::InCity();
    const StuffHelper& helper = *PlayerManager::Instance()->DefaultStuffHelper;
    const SlotRenderer& parts = helper.SlotRenderers;
    for (const SkinSlot slot : {SkinSlot::Head, SkinSlot::Face, SkinSlot::Body, SkinSlot::Arms, SkinSlot::Forearms,
                                SkinSlot::Hands, SkinSlot::Thighs, SkinSlot::Shins, SkinSlot::Foots}) {
        // Stops the test on a missing part, since the next line dereferences the renderer.
        ASSERT_TRUE(parts.GetRenderer(slot));
        EXPECT_TRUE(parts.GetRenderer(slot)->IsEnabled());
    }
    EXPECT_EQ(helper.DefaultClotheses.size(), 11u);
    EXPECT_TRUE(helper.HatPlaceholder && helper.RightToePlaceholder);
    // The ragdoll has a StuffHelper of its own, which must list as many default clothes as the
    // living hero's.
    const Ref<StuffHelper> ragdoll = PlayerManager::Instance()->DefaultRagdollStuffHelper;
    ASSERT_TRUE(ragdoll);
    EXPECT_EQ(ragdoll->DefaultClotheses.size(), 11u);
    game.Screenshot("hero-suit");
}

TEST(Catalogue, EveryItemKeepsTheFixedIdThatSavesReferTo) {
    GameDriver game = GameDriver::InCity();
    // A taken ID is silently replaced by the object's run-time number, far above the fixed ones. The storyline's
    // items have fixed IDs below zero.
    constexpr int kHighestFixedId = 999;
    int checked = 0;
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
        SCOPED_TRACE(item->ShopVariables.Name);
        // IDs below zero pass, as the storyline uses them; the ID that stands for no item does
        // not.
        EXPECT_NE(id, GameItem::kNoItem);
        EXPECT_LE(id, kHighestFixedId);
        ++checked;
    }
    // An empty or nearly empty catalogue would pass the loop without a complaint, so the count is
    // checked too.
    EXPECT_GT(checked, 50);
}

}  // namespace
}  // namespace Testing
