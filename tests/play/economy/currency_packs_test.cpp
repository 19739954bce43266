/*
 * Checks the ways to get gems and coins in the shop: packs paid by adverts, trades of coins for
 * gems, and free offers. Each test prepares the adverts, opens the shop, and then sets the purse
 * to an exact amount so that the result can be worked out. Several results are read from storage
 * as well as from the profile, which shows that a purchase is saved at once. The notice for
 * missing coins ties the parts together, as it leads on to coin packs or a free offer.
 */
#include <gtest/gtest.h>

#include "engine/online/adverts_local.h"
#include "engine/storage/storage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/shop/shop_dialog_panels.h"
#include "game/economy/shop/shop_manager.h"
#include "support/adverts.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Adverts::Local;

// Returns with the shop open and no advert over it. Having no interstitial within half a second is
// fine, since Eventually then just gives false.
void OpenShop(GameDriver& game) {
    game.Wait(1s);
    game.Press(Key::B);
    game.WaitUntil([] { return ShopManager::IsOpen(); }, 2s);
    // The shop may open with an interstitial.
    if (game.Eventually([] { return Local().IsCardOpen(); }, 500ms)) WatchAdvert(game);
}

// The tile must be in the scene, as the found object is followed unchecked. The text has a space
// before the slash, as in \"1 /2\".
std::string Counter(std::string_view tile) {
    return Scenes::FindObject(fmt::format("{}/Column/Adverts/Counter", tile))->Get<Ui::Text>()->Value;
}

TEST(CurrencyPacks, TwoAdvertsPayGemPackOneAndCoinsBuyGemPackTwoButOnlyWhenThereAreEnough) {
    GameDriver game = GameDriver::InCity();
    OpenAdverts(game);
    OpenShop(game);
    game.Click("Purse/Gems/TopUp");
    ASSERT_TRUE(game.Shows("GemPacks"));
    EXPECT_EQ(Counter("GemAdverts1"), "0 /2");
    EXPECT_EQ(Counter("GemAdverts4"), "0 /5");
    game.Screenshot("gem-packs");

    // The base for every later gem check in this test: 100 more after two adverts, then another
    // 1000 from the trade, making 1100.
    const int gems = PlayerInfoManager::Gems();
    game.Click("GemAdverts1");
    WatchAdvert(game);
    EXPECT_EQ(Counter("GemAdverts1"), "1 /2");
    // The first of two adverts moves the counter and pays nothing yet.
    EXPECT_EQ(PlayerInfoManager::Gems(), gems);
    game.Click("GemAdverts1");
    WatchAdvert(game);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 100);
    // Paying out sets both the shown counter and the stored one back to zero, so the pack can be
    // earned again.
    EXPECT_EQ(Counter("GemAdverts1"), "0 /2");
    EXPECT_EQ(Storage::GetInt("pack1Ad"), 0);
    ASSERT_TRUE(game.Shows("CongratulationPopup"));
    game.Screenshot("gem-pack-paid");
    game.Click("CloseCongratulation");

    // A coin pack waits for its second advert while coins buy gems.
    game.Click("GemPacks/Header/Close");
    EXPECT_FALSE(game.Shows("GemPacks"));
    game.Click("Purse/Money/TopUp");
    ASSERT_TRUE(game.Shows("CashPacks"));
    EXPECT_EQ(Counter("CashAdverts3"), "0 /4");
    game.Screenshot("cash-packs");
    // The free coins are offered, and once asked for the button greys out until another offer may be made.
    const Ui::Button& free = *Scenes::FindObject("CashPacks/Free/FreeCoins")->Get<Ui::Button>();
    EXPECT_TRUE(free.Interactable);
    game.Click("CashPacks/Free/FreeCoins");
    ASSERT_TRUE(game.Shows("Dialog/Card/Answers/No"));
    // Refusing the offer still uses it up, so the button must be greyed out afterwards.
    game.Click("Dialog/Card/Answers/No");
    EXPECT_FALSE(free.Interactable);
    game.Click("CashAdverts1");
    WatchAdvert(game);
    EXPECT_EQ(Counter("CashAdverts1"), "1 /2");
    game.Click("CashPacks/Header/Close");
    game.Click("Purse/Gems/TopUp");
    // Exactly the price of the trade, the smallest purse that must be accepted; it leaves 0 coins.
    PlayerInfoManager::SetMoney(15'000);
    const int spent = PlayerInfoManager::TotalSpentMoney();
    game.Click("GemTrade2");
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 1100);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(Storage::GetInt("Money"), 0);
    // Spending is kept as a negative total, so 15,000 coins spent lower it by that much.
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), spent - 15'000);
    EXPECT_FALSE(game.Shows("OutOfCash"));

    // The same trade with an empty purse must give no gems and show the notice instead.
    game.Click("GemTrade2");
    EXPECT_TRUE(game.Shows("OutOfCash"));
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 1100);
    game.Screenshot("out-of-cash");
    game.Click("OutOfCash/Card/Buttons/GetCoins");
    EXPECT_TRUE(game.Shows("CashPacks"));
    EXPECT_FALSE(game.Shows("OutOfCash"));
}

TEST(CurrencyPacks, TheGemDealsTradeTheirCoinsOrPayAHundredForOneAdvert) {
    GameDriver game = GameDriver::InCity();
    OpenAdverts(game);
    OpenShop(game);
    game.Click("Purse/Gems/TopUp");
    game.Click("GemPacks/Free/Deals");
    ASSERT_TRUE(game.Shows("GemDeals"));
    EXPECT_FALSE(game.Shows("GemPacks"));
    game.Screenshot("gem-deals");
    // Coins asked and gems given, in the order of the slots. Slot names count from 1 and the array
    // from 0, hence the index of deal - 1.
    const struct { int Coins, Gems; } kDeals[] = {{10'000, 500}, {15'000, 500}, {25'000, 5'000}, {40'000, 10'000}};
    for (int deal = 1; deal <= 4; ++deal) {
        SCOPED_TRACE(deal);
        const auto& [coins, bundle] = kDeals[deal - 1];
        const std::string tile = fmt::format("GemDeals/Slots/Deal{}/Column/", deal);
        // One coin short, 9,999 for the first deal, must change nothing. Later the purse holds
        // five more than the price, 10,005, and the 5 left over show that just the price was
        // taken.
        PlayerInfoManager::SetMoney(coins - 1);
        int gems = PlayerInfoManager::Gems();
        game.Click(tile + "Trade");
        EXPECT_EQ(PlayerInfoManager::Gems(), gems);
        EXPECT_EQ(PlayerInfoManager::Money(), coins - 1) << "having almost enough takes nothing";
        ASSERT_TRUE(game.Shows("OutOfCash"));
        // The notice has to be closed before the trade behind it is tried again.
        game.Click("OutOfCash/Card/Buttons/OK");
        PlayerInfoManager::SetMoney(coins + 5);
        game.Click(tile + "Trade");
        EXPECT_EQ(PlayerInfoManager::Gems(), gems + bundle);
        EXPECT_EQ(PlayerInfoManager::Money(), 5);
        EXPECT_EQ(Storage::GetInt("Money"), 5);

        // Taken again after the trade, so the advert's 100 gems are measured apart from the
        // bundle.
        gems = PlayerInfoManager::Gems();
        game.Click(tile + "Advert");
        WatchAdvert(game);
        EXPECT_EQ(PlayerInfoManager::Gems(), gems + 100) << "one advert is enough";
        // The popup is not required here, but if it shows it must be gone before the next slot is
        // clicked.
        if (game.Shows("CongratulationPopup")) game.Click("CloseCongratulation");
    }

    // The free slot makes its offer once, and is spent until the deals are opened again.
    const Ui::Button& free = *Scenes::FindObject("GemDeals/Bottom/Free")->Get<Ui::Button>();
    EXPECT_TRUE(free.Interactable);
    game.Click("GemDeals/Bottom/Free");
    ASSERT_TRUE(game.Shows("Dialog/Card/Answers/No"));
    game.Click("Dialog/Card/Answers/No");
    EXPECT_FALSE(free.Interactable);
    game.Click("GemDeals/Header/Close");
    game.Click("Purse/Gems/TopUp");
    game.Click("GemPacks/Free/Deals");
    EXPECT_TRUE(free.Interactable);
}

TEST(CurrencyPacks, ShortOfCoinsTheShopOffersFreeOnesWhileTheCityHasAnOfferToMake) {
    GameDriver game = GameDriver::InCity();
    OpenAdverts(game);
    OpenShop(game);
    game.Click("Purse/Gems/TopUp");
    // With no coins the trade must fail, and the advert's 300 can then be checked as the whole
    // balance.
    PlayerInfoManager::SetMoney(0);
    game.Click("GemTrade1");
    ASSERT_TRUE(game.Shows("OutOfCash/Card/Buttons/FreeCoins"));
    game.Screenshot("out-of-cash-free-coins");
    game.Click("OutOfCash/Card/Buttons/FreeCoins");
    EXPECT_FALSE(game.Shows("OutOfCash"));
    ASSERT_TRUE(game.Shows("Dialog/Card/Answers/Yes"));
    game.Screenshot("out-of-cash-free-offer");
    game.Click("Dialog/Card/Answers/Yes");
    WatchAdvert(game);
    EXPECT_EQ(PlayerInfoManager::Money(), 300);
    EXPECT_EQ(Storage::GetInt("Money"), 300);
    // Gives the panel behind a chance to update its button before it is read.
    game.RunFrames();
    EXPECT_FALSE(Scenes::FindObject("GemPacks/Free/FreeGems")->Get<Ui::Button>()->Interactable)
        << "the panel behind greys its own offer out at once";

    // The offer is spent for a while: the next shortfall has only the way to the coin packs.
    game.Click("GemTrade1");
    // The 300 coins just earned are still too few for this trade, so the notice comes up again,
    // now without the free offer.
    ASSERT_TRUE(game.Shows("OutOfCash"));
    EXPECT_FALSE(game.Shows("OutOfCash/Card/Buttons/FreeCoins"));
    EXPECT_TRUE(game.Shows("OutOfCash/Card/Buttons/GetCoins"));
}

}  // namespace
}  // namespace Testing
