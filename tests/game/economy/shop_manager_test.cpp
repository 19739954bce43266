/*
 * Checks what the shop gives, sells, stores and discounts. Items carry a counter, so a test can
 * tell a purchase that took effect from one that was refused. The fixture spawns profile,
 * catalogue, equipment and shop; tests then stock items with the price and limits they need and
 * read the results from the managers or straight from storage. Sales are drawn by a separate
 * manager, and the shop takes them into its price.
 */
#include "game/economy/shop/shop_manager.h"

#include "engine/device/calendar.h"
#include "engine/storage/storage.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/game_item.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/sales_manager.h"
#include "support/stock_test.h"

namespace Testing {
namespace {

using namespace Game;
using Info = PlayerInfoManager;

struct Counted : GameItem {
    void OnBuy() override { ++bought; }
    int bought = 0;
};

class Shopping : public StockTest {
protected:
    // This function hides the base's template of the same name, so the call has to name the base.
    Counted& Stock(int id, const ShopVariables& shop) { return StockTest::Stock<Counted>(id, ItemsTypes::Bonus, shop); }

    Info& info = Spawn<Info>();
    ItemsManager& catalogue = Spawn<ItemsManager>();
    StuffManager& stuff = Spawn<StuffManager>();
    ShopManager& shop = Spawn<ShopManager>();
};

TEST_F(Shopping, ASingleItemIsGivenOnceAndStacksStopBelowTheirCap) {
    Counted& hat = Stock(12, {.price = 100});
    shop.Give(hat, true);
    shop.Give(hat, true);
    // Without a MaxAmount of its own the item is held once, and the second Give neither adds one
    // nor calls OnBuy again.
    EXPECT_EQ(shop.GetBIValue(12, false), 1);
    EXPECT_EQ(hat.bought, 1);

    Counted& shells = Stock(13, {.price = 10, .MaxAmount = 300, .PerStackAmount = 50});
    // A stack must leave the total below the cap, not at it: 250 and 50 make 300 and are refused,
    // 249 and 50 make 299 and pass.
    shop.SetBIValue(13, 250);
    EXPECT_FALSE(shop.ItemAvailableForBuy(shells));
    shop.SetBIValue(13, 249);
    EXPECT_TRUE(shop.ItemAvailableForBuy(shells));
    shop.Give(shells, true);
    EXPECT_EQ(shop.GetBIValue(13, false), 299);

    // A cap of 0 means that there is none.
    Counted& endless = Stock(14, {.price = 10, .MaxAmount = 0});
    for (int i = 0; i < 3; ++i) shop.Give(endless, true);
    EXPECT_TRUE(shop.ItemAvailableForBuy(endless));
}

TEST_F(Shopping, LevelsGateWhatIsNotOwnedYet) {
    Counted& rifle = Stock(15, {.price = 100, .playerLvl = 5});
    Info::SetLevel(4);
    EXPECT_FALSE(shop.ItemAvailableForBuy(rifle));
    // The required level itself is enough.
    Info::SetLevel(5);
    EXPECT_TRUE(shop.ItemAvailableForBuy(rifle));
}

TEST_F(Shopping, BuyingChargesTheShownSalePriceAndKeepsBothPursesInTheirPlainKeys) {
    Counted& gemmed = Stock(40, {.price = 100, .gemPrice = true});
    Info::SetGems(500);
    Info::SetMoney(5000);
    shop.Buy(gemmed);
    EXPECT_EQ(Info::Gems(), 400);
    EXPECT_EQ(Info::Money(), 5000);
    EXPECT_EQ(Storage::GetInt("Gems", 0), 400);
    EXPECT_TRUE(shop.BoughtAlredy(gemmed));
    EXPECT_EQ(gemmed.bought, 1);

    Counted& coat = Stock(41, {.price = 1030});
    // Dating the stored sales today makes Init keep them, so the coat's 15 % is certain and not
    // drawn at random.
    BaseProfile::StoreValue(Calendar::ToFileTime(Calendar::LocalMidnight(Calendar::Today())), "SalesUpdateTime");
    BaseProfile::StoreValue(OrderedMap<int, int>{{41, 15}}, "CurrentSales");
    Spawn<SalesManager>().Init();
    // 1030 less 15 % is 875.5: the shop shows 875 and must take no more than that.
    EXPECT_EQ(ShopManager::ShownPrice(coat), 875);
    const int spent = Info::TotalSpentMoney();
    shop.Buy(coat);
    EXPECT_EQ(Info::Money(), 5000 - 875);
    EXPECT_EQ(Storage::GetInt("Money", 0), 5000 - 875);
    // The total goes down by the price, so spending is counted as a negative sum.
    EXPECT_EQ(Info::TotalSpentMoney(), spent - 875);
}

TEST_F(Shopping, WhatIsOwnedSurvivesARestartInFourArrays) {
    shop.Give(Stock(12, {.price = 10}), true);
    shop.Give(Stock(40, {.price = 10, .gemPrice = true}), true);
    // Items priced in money and in gems are stored apart, each kind as two arrays in which a key
    // and its value share an index.
    EXPECT_EQ(BaseProfile::ResolveArray<int>("BoughtItemsKeys"), std::vector{12});
    EXPECT_EQ(BaseProfile::ResolveArray<int>("BoughtItemsValues"), std::vector{1});
    EXPECT_EQ(BaseProfile::ResolveArray<int>("GemsBoughtItemsKeys"), std::vector{40});
    EXPECT_EQ(BaseProfile::ResolveArray<int>("GemsBoughtItemsValues"), std::vector{1});

    ShopManager::ClearBI(false);
    EXPECT_FALSE(shop.HasBIValue(12));
    shop.SavePlayerInfo();
    // Saving an empty set leaves no array at all, which reads back as nullopt and not as an empty
    // vector.
    EXPECT_EQ(BaseProfile::ResolveArray<int>("BoughtItemsKeys"), std::nullopt);
}

TEST_F(Shopping, SalesSpareTheFirstItemAndWhatCannotBeSoldAndEndWhenNoneIsLeft) {
    Stock(1, {.price = 100});
    Stock(2, {.price = 0});
    Stock(3, {.price = 100, .HideInShop = true});
    Stock(4, {.price = 100, .isDivision = true});
    Stock(5, {.price = 100});
    // Three sales are asked for, but only item 5 qualifies: 1 comes first, 2 has no price, 3 is
    // hidden and 4 is a division. The draw has to stop there instead of searching on.
    SalesManager& sales = Spawn<SalesManager>([](SalesManager& made) { made.SalesCount = 3; });
    sales.Init();
    EXPECT_EQ(SalesManager::GetSale(1), 0);
    EXPECT_THAT(SalesManager::GetSale(5), ::testing::AnyOf(10, 20, 30));
    for (const int id : {2, 3, 4}) EXPECT_EQ(SalesManager::GetSale(id), 0);

    const float sale = SalesManager::GetSale(5);
    Restart();
    Spawn<ItemsManager>();
    Spawn<SalesManager>().Init();
    // Nothing is stocked after the restart, so the same figure must come from storage and not from
    // a new draw.
    EXPECT_EQ(SalesManager::GetSale(5), sale);
}

}  // namespace
}  // namespace Testing
