/*
 * Buys its way through the shop in one long session, where each purchase opens or pays for the
 * next. A blocked cape leads to the VIP level, the missing coins lead to the coin bag, and the
 * coins then pay for a supply pack. The balances carry over from step to step, so changing a price
 * or the order of purchases shifts the numbers expected later.
 */
#include <gtest/gtest.h>

#include "engine/device/calendar.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/items/item_kinds.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/preview/preview_manager.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kGullCape = 614, kVipOne = 461, kExperience = 464, kCoinBag = 471, kSupplyPack = 465;
constexpr int kPistolRounds = 200, kRifleRounds = 202, kShells = 204;

// The id must be in the items list, as the result is followed without a check.
GameItem& Item(int id) { return *ItemsManager::Instance()->GetItem(id); }
// Needs an entry to be selected in the shop already.
int Selected() { return ShopManager::Instance()->currentItem->GameItem->ID; }

TEST(ShopBonuses, AVipLevelForGemsOpensTheCapeThatAsksForItAndCoinsPacksAndExperienceActAtOnce) {
    // Nothing on sale today: the prices below are the list's.
    GameDriver game = GameDriver::InCity({}, [] {
        BaseProfile::StoreValue(Calendar::ToFileTime(Calendar::LocalMidnight(Calendar::Today())), "SalesUpdateTime");
        BaseProfile::StoreValue(OrderedMap<int, int>{}, "CurrentSales");
    });
    game.WaitUntil([] { return static_cast<bool>(PreviewManager::Instance()); }, 5s);
    game.Wait(500ms);
    PlayerInfoManager::SetLevel(4);
    // From here gems go 500, 450 after the VIP level, 410 after two bags at 20 each, and 370 after
    // the experience. Coins go from 0 to 4000 with those two bags of 2000, then to 3700 after the
    // supply pack.
    PlayerInfoManager::SetGems(500);
    PlayerInfoManager::SetMoney(0);
    game.Press(Key::B);
    game.WaitUntil([] { return ShopManager::IsOpen(); }, 2s);
    const auto select = [&](int id) {
        Ref<ShopItem> entry;
        Ref<ShopCategory> category;
        // The assertion leaves only this lambda, which has to return void for it to compile. A
        // failed lookup is reported and the selection is skipped, but the test itself carries on.
        ASSERT_TRUE(ShopManager::Instance()->GetShopItem(id, entry, category));
        game.Click("Categories/" + category->Host().Name());
        // The longer lists scroll: the entry is picked as its click would.
        ShopManager::Instance()->SelectItem(*entry);
        game.RunFrames();
    };

    // The cape asks for VIP 1, which its blocked panel leads to.
    select(kGullCape);
    // Must hold for the rest to make sense, because the badge is clicked below to reach the VIP
    // entry.
    ASSERT_TRUE(game.Shows("Blocked/Causes/Vip/Badge"));
    EXPECT_FALSE(game.Shows("Blocked/Causes/Level")) << "his level is enough";
    EXPECT_FALSE(game.Shows("BuyPanel"));
    game.Wait(1500ms);
    game.Screenshot("shop-vip-blocked");
    game.Click("Blocked/Causes/Vip/Badge");
    EXPECT_EQ(Selected(), kVipOne);
    game.Wait(1500ms);
    game.Screenshot("shop-vip");
    game.Click("BuyPanel/Buy");
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 1);
    EXPECT_EQ(PlayerInfoManager::Gems(), 450);
    EXPECT_FALSE(game.Shows("BuyPanel")) << "a level is bought once";

    // Now only coins stand between him and the cape; the way to coins leads to the bags.
    select(kGullCape);
    EXPECT_FALSE(game.Shows("Blocked"));
    game.Click("BuyPanel/GetCoins");
    ASSERT_TRUE(game.Shows("CashPacks"));
    game.Click("CashPacks/Free/Bags");
    EXPECT_FALSE(game.Shows("CashPacks"));
    EXPECT_EQ(Selected(), kCoinBag);
    game.Screenshot("shop-coin-bag");
    game.Click("BuyPanel/Buy");
    game.Click("BuyPanel/Buy");
    EXPECT_EQ(PlayerInfoManager::Money(), 4000);
    EXPECT_EQ(PlayerInfoManager::Gems(), 410);

    // The pack gives a stack of each of its rounds.
    ShopManager& shop = *ShopManager::Instance();
    // Counts the three kinds at the moment of the call, in the order pistol, rifle, shells. The
    // loop below relies on that order when it pairs each count with its item.
    const auto rounds = [&] {
        return std::array{shop.GetBIValue(kPistolRounds, false), shop.GetBIValue(kRifleRounds, false),
                          shop.GetBIValue(kShells, false)};
    };
    const auto before = rounds();
    select(kSupplyPack);
    game.Wait(1500ms);
    game.Screenshot("shop-supply-pack");
    game.Click("BuyPanel/Buy");
    const auto after = rounds();
    for (std::size_t i = 0; i < before.size(); ++i) {
        // The stack size comes from the item itself, so each kind may have its own.
        const int stack = Item(std::array{kPistolRounds, kRifleRounds, kShells}[i]).ShopVariables.PerStackAmount;
        EXPECT_EQ(after[i], before[i] + stack);
    }
    EXPECT_EQ(PlayerInfoManager::Money(), 3700);

    // Read just before buying, so that only the gain of 500 is checked and not the total.
    const int experience = PlayerInfoManager::Experience();
    select(kExperience);
    game.Click("BuyPanel/Buy");
    EXPECT_EQ(PlayerInfoManager::Experience(), experience + 500);
    EXPECT_EQ(PlayerInfoManager::Gems(), 370);
}

}  // namespace
}  // namespace Testing
