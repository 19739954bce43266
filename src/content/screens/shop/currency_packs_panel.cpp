/*
 * Builds the shop's currency dialogs under the screen's "Dialogs" box: gem packs, gem deals, coin
 * packs and a card for a purse too thin for a trade, plus the buttons that open them.
 * AddCurrencyPacks puts one BuyGems component on that box and the dialog builders share it: pack
 * tiles call it with a pack number, and it is handed the advert counters, the trade prices and the
 * "Not enough coins" cover. ShopManager gets the gem and coin panels, while the deals panel is
 * held by the button that shows it. The box, the purse and the buy row are found by name.
 */
#include "content/screens/shop/currency_packs_panel.h"

#include "content/art/palette.h"
#include "content/screens/shop/shop_screen.h"
#include "game/economy/packs/buy_gems.h"
#include "game/economy/packs/free_money_manager.h"
#include "game/economy/shop/shop_dialog_panels.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/weapon_dialog_panel.h"
#include "game/economy/wheel/fortune_wheel.h"

namespace Content {
namespace {

constexpr Ui::Icon kAdvert{0xE63A};  // ondemand_video
constexpr Ui::Icon kAdd{0xE145};     // add
constexpr Ui::Icon kSwap{0xE8D4};    // swap_horiz
constexpr Ui::Icon kDeal{0xE54E};    // local_offer
constexpr Vec2 kTile{250, 210};
// Four tiles, the three gaps between them and a margin on both sides, so that a section of four
// packs fills the card exactly.
constexpr float kCardWidth = 4 * kTile.x + 3 * Theme::Gap + 2 * Theme::Margin;
// A third of the tile row once two gaps are taken off: three such buttons and their gaps come to 4
// * 250 + 3 * Gap, the same width as the four tiles above them.
constexpr float kFreeButton = (4 * kTile.x + Theme::Gap) / 3;

/// A pack of the panel; the grant of its adverts pays the same amounts.
struct Pack {
    int Amount;
    int Adverts = 0;  ///< 0 for a pack bought with coins.
    int Price = 0;    ///< Coins.
};

// Entry 0 is pack 1. The tile prints the amount, but its click passes BuyGems just the pack
// number, so a change here alters the label and not the grant.
constexpr Pack kGemAdverts[] = {{100, 2}, {200, 3}, {500, 4}, {1000, 5}};
// The price is used twice: as the label on the tile, and as the entry for the pack in BuyGems'
// packAmounts.
constexpr Pack kGemTrades[] = {{500, 0, 10'000}, {1'000, 0, 15'000}, {5'000, 0, 25'000}, {10'000, 0, 40'000}};
constexpr Pack kCashAdverts[] = {{1'000, 2}, {5'000, 3}, {10'000, 4}, {20'000, 5}};

/// The gem dialog's deals, slot by slot: a bundle for coins, and beside it one advert for 100 gems at once.
struct Deal {
    Pack Bundle;
    // Declared on DialogSlotHelper and run on the helper of the slot's own tile. They take no
    // arguments, so what they know of the slot comes from that helper, which carries SlotIndex.
    void (DialogSlotHelper::*Trade)();
    void (DialogSlotHelper::*Advert)();
};
// The bundle's numbers feed the labels; the click runs the function beside them and passes no
// amount. The order of the rows is the order on screen and gives SlotIndex.
constexpr Deal kDeals[] = {
    {{500, 0, 10'000}, &DialogSlotHelper::pack1Purchase, &DialogSlotHelper::Watch2RewardedAds},
    {{500, 0, 15'000}, &DialogSlotHelper::pack2Purchase, &DialogSlotHelper::Watch3RewardedAds},
    {{5'000, 0, 25'000}, &DialogSlotHelper::pack3Purchase, &DialogSlotHelper::Watch4RewardedAds},
    {{10'000, 0, 40'000}, &DialogSlotHelper::pack4Purchase, &DialogSlotHelper::Watch5RewardedAds},
};
// A deal is 130 taller than a pack tile, because two buttons of 64 stand under its amount.
constexpr float kDealHeight = 340, kDealButton = 64;

// Adds a muted caption to the card and an empty row below it, and returns the row for the tiles.
// The caption's name is built from a copy before the row takes the string itself, so the two
// statements cannot be swapped.
Widget Section(Widget card, std::string name, std::string caption) {
    card.Label(name + "Caption", std::move(caption), Theme::Caption).Tinted(Theme::Muted);
    return card.Row(std::move(name), Theme::Gap).Hugging();
}

/// A clickable tile: what the pack gives, and below it how it is paid.
Widget Tile(Widget row, std::string name, Ui::Icon icon, Color color, int amount) {
    const Widget tile = row.Child(std::move(name)).Sized(kTile.x, kTile.y).Backed(Theme::Raised).Clickable();
    const Widget column = tile.Column("Column", Theme::Tight).Fill().Padded(Ui::Margins(Theme::Gap));
    column.Aligned(Anchor::Center);
    column.Symbol(icon, 72, color);
    column
        .Label("Amount", fmt::format("+{}", FortuneWheel::GetValueFormated(amount)),
               {.Size = 44, .Weight = Ui::Weight::Black})
        .Tinted(color)
        .Aligned(Anchor::Center);
    // Callers get the column, so that they can put the payment line under the amount. The
    // clickable tile is its Parent(), which is where they attach the click.
    return column;
}

/// The advert counter, such as "0 /2", under the tile's amount.
Ref<Ui::Text> AdvertLine(Widget column) {
    const Widget line = column.Row("Adverts", Theme::Tight).Hugging().Aligned(Anchor::Center);
    line.Symbol(kAdvert, 34, Theme::Accent);
    // The text is a placeholder. The label goes back to the caller, which stores it in BuyGems.
    return line.Label("Counter", "0 /0", Theme::Strong).Hugging();
}

/// Opened from the gem packs: four slots, each trading coins for gems or paying 100 gems for an advert.
Ref<ShopDialogPanel> AddGemDeals(Widget dialogs, ShopManager& shop) {
    const Widget card = AddShopDialogCard(dialogs, "GemDeals", "Gem deals", kCardWidth, shop);
    // The links run both ways: each slot helper that belongs to the dialog points to this panel
    // and also stands in its DialogHelpers. A new slot needs both.
    BuyGemsDialogPanel& panel = card.Add<BuyGemsDialogPanel>();
    card.Label("Hint", "Trade coins for a bundle, or watch one advert for 100 gems.", Theme::Body).Tinted(Theme::Muted);
    const Widget row = card.Row("Slots", Theme::Gap).Hugging();
    // The column inside the tile is padded by one gap on each side, and this is the width that
    // remains.
    const float buttonWidth = kTile.x - 2 * Theme::Gap;
    // SlotIndex counts from 0 while the object names count from 1: the first deal is "Deal1" with
    // SlotIndex 0.
    for (int slot = 0; slot < std::ssize(kDeals); ++slot) {
        const Deal& deal = kDeals[slot];
        const Widget tile =
            row.Child(fmt::format("Deal{}", slot + 1)).Sized(kTile.x, kDealHeight).Backed(Theme::Raised);
        DialogBuyGemsSlotHelper& helper = tile.Add<DialogBuyGemsSlotHelper>();
        helper.DialogPanel = panel;
        helper.SlotIndex = slot;
        const Widget column = tile.Column("Column", Theme::Gap).Fill().Padded(Ui::Margins(Theme::Gap));
        column.Aligned(Anchor::Center);
        column.Symbol(Icons::Gem, 72, Theme::Gems);
        helper.ValueText = column
                               .Label("Amount", fmt::format("+{}", FortuneWheel::GetValueFormated(deal.Bundle.Amount)),
                                      {.Size = 44, .Weight = Ui::Weight::Black})
                               .Tinted(Theme::Gems)
                               .Aligned(Anchor::Center)
                               .Get<Ui::Text>();
        const Widget trade =
            column.Button("Trade", FortuneWheel::GetValueFormated(deal.Bundle.Price), Emphasis::Main, Icons::Money)
                .Sized(buttonWidth, kDealButton)
                .OnClick(&helper, deal.Trade);
        helper.Button = trade.Get<Ui::Button>();
        // The button makes its own label, so the price's text is fetched from inside it. Another
        // text added to the button could be picked up in its place.
        helper.PriceText = trade.Host().GetInChildren<Ui::Text>();
        column.Button("Advert", "+100", Emphasis::Plain, kAdvert)
            .Sized(buttonWidth, kDealButton)
            .OnClick(&helper, deal.Advert);
        // Pushed in the order of SlotIndex, so the position in the list and the index agree for
        // the deals. The free slot is pushed after the loop.
        panel.DialogHelpers.push_back(helper);
    }
    // The free slot asks the helpful offers for gems, and stays spent until the dialog is drawn again.
    const Widget free = card.Row("Bottom", Theme::Gap)
                            .Aligned(Anchor::Center)
                            .Button("Free", "Free gems", Emphasis::Main, Icons::Gem)
                            .Sized(kFreeButton, Theme::ControlHeight);
    DialogBuyGemsSlotHelper& slot = free.Add<DialogBuyGemsSlotHelper>();
    slot.DialogPanel = panel;
    // This helper is given no SlotIndex, amount text or price text; ForFree is what sets it apart
    // from the deals.
    slot.ForFree = true;
    slot.Button = free.Get<Ui::Button>();
    free.OnClick(&slot, &DialogSlotHelper::OnClick);
    panel.DialogHelpers.push_back(slot);
    return panel;
}

// Fills the gem dialog with a row of advert packs, a row of coin trades and a bottom row of three
// buttons. It also builds the separate deals dialog, because one of those buttons opens it.
void AddGemPanel(Widget dialogs, ShopManager& shop, BuyGems& packs) {
    const Widget card = AddShopDialogCard(dialogs, "GemPacks", "Gems", kCardWidth, shop);
    BuyGemsDialogPanel& panel = card.Add<BuyGemsDialogPanel>();
    shop.BuyGemsPanel = panel;

    const Widget adverts = Section(card, "Adverts", "WATCH ADVERTS FOR A PACK");
    // BuyGems counts packs from 1 and the tables count from 0, hence pack - 1. The tables hold
    // four entries, so a kPacks above four would read past their end.
    for (int pack = 1; pack <= BuyGems::kPacks; ++pack) {
        const Pack& offer = kGemAdverts[pack - 1];
        const Widget column = Tile(adverts, fmt::format("GemAdverts{}", pack), Icons::Gem, Theme::Gems, offer.Amount);
        // The place depends on the number of adverts, not on the pack: pack 1 takes 2 adverts and
        // goes to index 1, pack 4 takes 5 and goes to index 4. Two packs with the same number
        // would share a place, and the later label would replace the earlier one.
        packs._gemsAdForPack[offer.Adverts - 1] = AdvertLine(column);
        // pack is captured by value, since the loop variable is gone by the time of the click.
        // packs is a component on the dialog box and must live as long as the tiles do.
        column.Parent().OnClick(&packs, [&packs, pack] { packs.GemsRewardedVideo(pack); });
    }

    const Widget trades = Section(card, "Trades", "TRADE COINS FOR GEMS");
    for (int pack = 1; pack <= BuyGems::kPacks; ++pack) {
        const Pack& offer = kGemTrades[pack - 1];
        const Widget column = Tile(trades, fmt::format("GemTrade{}", pack), Icons::Gem, Theme::Gems, offer.Amount);
        const Widget price = column.Row("Price", Theme::Tight).Hugging().Aligned(Anchor::Center);
        price.Symbol(Icons::Money, 34, Theme::Money);
        price.Label("Coins", FortuneWheel::GetValueFormated(offer.Price), Theme::Strong).Hugging();
        column.Parent().OnClick(&packs, [&packs, pack] { packs.GemsBuy(pack); });
        // Despite the name, the list receives prices in coins. They are pushed in pack order, so
        // pack 1 adds 10'000 first and pack 4 adds 40'000 last.
        packs.packAmounts.push_back(offer.Price);
    }

    const Widget free = card.Row("Free", Theme::Gap).Aligned(Anchor::Center);
    const Widget offer =
        free.Button("FreeGems", "Free gems", Emphasis::Main, Icons::Gem).Sized(kFreeButton, Theme::ControlHeight);
    FreeMoneyManagerImproved& helper = offer.Add<FreeMoneyManagerImproved>();
    // The same component serves both currencies: the flag is set here and left at its default for
    // the coin button in AddCashPanel.
    helper.ByGems = true;
    helper.MoneyButton = offer.Host();
    offer.OnClick(&helper, &FreeMoneyManagerImproved::ButtonClick);
    const Widget advert =
        free.Button("AdvertGems", "Advert: +100", Emphasis::Plain, kAdvert).Sized(kFreeButton, Theme::ControlHeight);
    DialogBuyGemsSlotHelper& slot = advert.Add<DialogBuyGemsSlotHelper>();
    // Just the link to the panel is set. The slot is not pushed into DialogHelpers, so code that
    // walks that list does not meet it.
    slot.DialogPanel = panel;
    advert.OnClick(&slot, &DialogSlotHelper::FreeGemsRewardedVideo);
    // Built before its button, because the click handler captures a reference to the finished
    // panel. This is the one place that keeps it; no field of ShopManager is set to it here.
    const Ref<ShopDialogPanel> deals = AddGemDeals(dialogs, shop);
    free.Button("Deals", "Gem deals", Emphasis::Plain, kDeal)
        .Sized(kFreeButton, Theme::ControlHeight)
        .OnClick(&shop, [&shop, deals] { shop.ShowDialogPanel(deals, nullptr); });
}

void AddCashPanel(Widget dialogs, ShopManager& shop, BuyGems& packs) {
    const Widget card = AddShopDialogCard(dialogs, "CashPacks", "Coins", kCardWidth, shop);
    // A plain panel is enough here: no slot helper points to it, and the tiles call BuyGems
    // directly.
    shop.BuyCashPanel = card.Add<ShopDialogPanel>();
    const Widget adverts = Section(card, "Adverts", "WATCH ADVERTS FOR A PACK");
    for (int pack = 1; pack <= BuyGems::kPacks; ++pack) {
        const Pack& offer = kCashAdverts[pack - 1];
        const Widget column =
            Tile(adverts, fmt::format("CashAdverts{}", pack), Icons::Money, Theme::Money, offer.Amount);
        // Indexed by adverts less one, as with the gem counters: the pack of 1'000 takes 2 adverts
        // and lands at index 1.
        packs._cashAdForPack[offer.Adverts - 1] = AdvertLine(column);
        column.Parent().OnClick(&packs, [&packs, pack] { packs.CashRewardedVideo(pack); });
    }
    const Widget free = card.Row("Free", Theme::Gap).Aligned(Anchor::Center);
    const Widget offer =
        free.Button("FreeCoins", "Free coins", Emphasis::Main, Icons::Money).Sized(440, Theme::ControlHeight);
    FreeMoneyManagerImproved& helper = offer.Add<FreeMoneyManagerImproved>();
    helper.MoneyButton = offer.Host();
    offer.OnClick(&helper, &FreeMoneyManagerImproved::ButtonClick);
    free.Button("Bags", "Coins for gems", Emphasis::Plain, Icons::Gem)
        .Sized(440, Theme::ControlHeight)
        .OnClick(&shop, [&shop] {
            // The dialog goes first, as its box would otherwise stay over the list that the jump
            // leads to.
            shop.CloseDialogPanel();
            shop.JumpToMoneyCategory();
        });
}

// Builds the "Not enough coins" card on a blocking cover of its own. The cover starts hidden and
// is handed to BuyGems; the buttons on the card switch it off again.
void AddOutOfCash(Widget dialogs, ShopManager& shop, BuyGems& packs) {
    const Widget cover = dialogs.Box("OutOfCash", Theme::Scrim, 0).Blocking().Hidden();
    packs.outOfCashPanel = cover;
    const Widget card = cover.Column("Card", Theme::Gap).Sized(760, 0).Padded(Theme::Margin).At(Anchor::Center);
    card.Backed(Theme::Surface, Theme::CardRadius);
    card.Heading("Not enough coins").Aligned(Anchor::Center);
    card.Label("Hint", "Watch a few adverts for a coin pack, then come back for the gems.", Theme::Body)
        .Tinted(Theme::Muted)
        .Aligned(Anchor::Center);
    const Widget buttons = card.Row("Buttons", Theme::Gap).Aligned(Anchor::Center);
    // The click handlers outlive this function, so they hold their own copy of the reference to
    // the cover.
    const Ref<Object> shown = cover.Host();
    buttons.Button("GetCoins", "Get coins", Emphasis::Main, Icons::Money)
        .Sized(260, Theme::ControlHeight)
        .OnClick(&shop, [&shop, shown] {
            // The cover is not one of the panels given to ShopManager, so it is switched off by
            // hand; otherwise it would still be showing when the coin packs open.
            shown->SetActive(false);
            shop.OpenCashPanel();
        });
    // There only while the city has free coins to offer; the offer's own card takes this one's place. The row
    // keeps the button's helper, which would stop with a hidden button.
    const Widget free =
        buttons.Button("FreeCoins", "Free", Emphasis::Plain, Icons::Money).Sized(200, Theme::ControlHeight);
    FreeMoneyManager& helper = buttons.Add<FreeMoneyManager>();
    helper.MoneyButton = free.Host();
    // Two handlers on one button: the helper deals with the offer, and the second one takes the
    // cover away.
    free.OnClick(&helper, &FreeMoneyManager::ButtonClick).OnClick(&shop, [shown] { shown->SetActive(false); });
    buttons.Button("OK", "OK").Sized(160, Theme::ControlHeight).OnClick(&shop, [shown] { shown->SetActive(false); });
}

/// A small round "+" on a pill of the purse.
void AddTopUp(Widget pill, ShopManager& shop, void (ShopManager::*open)()) {
    // The method to call arrives as a pointer to member, so the coin and gem pills share this
    // code. The pointer is captured by value, as the parameter ends with the call.
    pill.RoundButton("TopUp", kAdd, Emphasis::Main, 48).OnClick(&shop, [&shop, open] { (shop.*open)(); });
}

}  // namespace

// Must run after the purse, the buy row and the dialog box have been added, since it looks them up
// under the names "Purse", "BuyPanel" and "Dialogs". Renaming one there means renaming it here.
void AddCurrencyPacks(Widget screen, ShopManager& shop) {
    const Widget dialogs = screen.Find("Dialogs");
    BuyGems& packs = dialogs.Add<BuyGems>();
    AddGemPanel(dialogs, shop, packs);
    AddCashPanel(dialogs, shop, packs);
    AddOutOfCash(dialogs, shop, packs);

    AddTopUp(screen.Find("Purse").Find("Money"), shop, &ShopManager::OpenCashPanel);
    AddTopUp(screen.Find("Purse").Find("Gems"), shop, &ShopManager::OpenGemsPanel);
    const Widget buy = screen.Find("BuyPanel");
    // This button and the next join the row that already holds the price and the Buy button. Both
    // start hidden, and ShopManager gets their objects through Links so that it can show them.
    shop.Links.GoToMoneyButton = buy.Button("GetCoins", "Get coins", Emphasis::Main, kSwap)
                                     .Sized(240, Theme::ControlHeight)
                                     .OnClick(&shop, &ShopManager::OpenCashPanel)
                                     .Hidden()
                                     .Host();
    shop.Links.GoToGemButton = buy.Button("GetGems", "Get gems", Emphasis::Main, Icons::Gem)
                                   .Sized(240, Theme::ControlHeight)
                                   .OnClick(&shop, &ShopManager::OpenGemsPanel)
                                   .Hidden()
                                   .Host();
}

}  // namespace Content
