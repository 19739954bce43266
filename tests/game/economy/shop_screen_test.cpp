/*
 * Checks the shop by selecting entries in a small, known stock and reading back the buttons,
 * prices and panels that result. The ShopScreen fixture stocks the items, lists them in one
 * category, builds the widgets, and wires both into the panel manager and the shop manager. Its
 * members are initialised in declaration order and the later ones use the earlier ones, so items
 * must precede the category, the widgets must precede the managers, and the panel manager must
 * precede the shop. The last two tests add info panels of their own for weapons and clothes and
 * call ShowInfo on them directly.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/item_kinds.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_info_panel.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/stats/stat_view.h"
#include "support/stock_test.h"

namespace Testing {
namespace {

using namespace Game;
using Info = PlayerInfoManager;

constexpr Ui::Icon kVipIcon{0xE838};
constexpr Ui::Icon kRoundsIcon{0xE3E4};

class ShopScreen : public StockTest {
protected:
    // Looks the entry up by item ID through the shop itself and drops the category that comes with
    // it. The result is null for an item the shop does not list, so it must be checked before it
    // is dereferenced.
    Ref<ShopItem> EntryOf(const GameItem& item) const {
        Ref<ShopItem> entry;
        Ref<ShopCategory> category;
        shop.GetShopItem(item.ID, entry, category);
        return entry;
    }
    // Stocks a weapon item whose template carries a weapon with the given ammunition type. The
    // price of 10 keeps it from being a free item, which would be given on selection.
    GameItemWeapon& Armed(int id, std::string name, AmmoTypes ammo) {
        GameItemWeapon& item = Stock<GameItemWeapon>(id, ItemsTypes::Weapon, {.Name = name, .price = 10});
        // The template's name includes the item's name, so the pistol and the blaster each get a
        // template of their own. The ammunition type is captured by value, so the builder does not
        // rely on this call's parameters still existing.
        item.Weapon = Template::Define("Shop test " + name, [ammo](Object& root) {
            MeleeWeapon& weapon = root.Add<MeleeWeapon>();
            weapon.AmmoType = ammo;
            weapon.AttackDelay = 0.5f;
        });
        return item;
    }
    static Ref<Ui::Text> Text(Object& parent, std::string name) {
        return parent.AddChild(std::move(name)).Add<Ui::Text>();
    }

    Info& info = Spawn<Info>();
    ItemsManager& catalogue = Spawn<ItemsManager>();
    StuffManager& stuff = Spawn<StuffManager>();
    GameItem& freebie = Stock(30, ItemsTypes::Bonus, {.Name = "Sticker"});
    // Priced in gems, not money, which decides which of the two "go to" buttons appears when the
    // player cannot pay.
    GameItem& gemmed = Stock(31, ItemsTypes::Bonus, {.Name = "Crown", .price = 100, .gemPrice = true});
    // The lambda is called on the spot, so the bonus has its type and value before any later
    // member uses it. The value 2 matches the VIP level that the exclusive item asks for.
    GameItemBonus& vip = [this]() -> GameItemBonus& {
        GameItemBonus& bonus =
            Stock<GameItemBonus>(32, ItemsTypes::Bonus, {.Name = "VIP 2", .ItemIcon = kVipIcon, .price = 50});
        bonus.BonusType = BonusTypes::VIP;
        bonus.BonusValue = 2;
        return bonus;
    }();
    // Has two separate requirements, player level 10 and VIP level 2, so a test can meet one and
    // fail the other.
    GameItem& exclusive = Stock(33, ItemsTypes::Bonus, {.Name = "Gold car", .price = 10, .playerLvl = 10, .VipLvl = 2});
    // Shares its ammunition type with the pistol; that match is what the jump from the weapon
    // panel to the rounds depends on.
    GameItemAmmo& rounds = [this]() -> GameItemAmmo& {
        GameItemAmmo& ammo =
            Stock<GameItemAmmo>(34, ItemsTypes::PatronContainer, {.Name = "Rounds", .ItemIcon = kRoundsIcon});
        ammo.AmmoType = AmmoTypes::mm9;
        return ammo;
    }();
    /// A pistol, and a blaster whose batteries the shop does not sell.
    GameItemWeapon& pistol = Armed(35, "Pistol", AmmoTypes::mm9);
    GameItemWeapon& blaster = Armed(36, "Blaster", AmmoTypes::Battery);

    /// One category of all four, as the shop's screen lays it out.
    Object& categories = Build([this](Object& root) {
        // The category sits on one object and its entries under a sibling, so Container is the
        // link between them.
        ShopCategory& category = root.AddChild("Extras").Add<ShopCategory>();
        category.GameItem = freebie;
        Object& list = root.AddChild("List");
        list.SetActive(false);
        category.Container = list;
        // Entries lie two levels below the container, under Viewport and Content; a search of its
        // direct children alone would find none.
        Object& content = list.AddChild("Viewport").AddChild("Content");
        for (GameItem* item :
             std::initializer_list<GameItem*>{&freebie, &gemmed, &vip, &exclusive, &rounds, &pistol, &blaster})
            content.AddChild(item->ShopVariables.Name).Add<ShopItem>().GameItem = *item;
    });
    // The managers below fetch these children with Find, so each name here must match the string
    // used there.
    Object& screen = Build([](Object& root) {
        for (const char* name : {"BuyPanel", "Buy", "GoToGems", "GoToMoney", "Blocked"}) root.AddChild(name);
        root.AddChild("Price").Add<Ui::Text>();
        root.AddChild("PriceIcon").Add<Ui::Image>();
        root.AddChild("Vip").Add<Ui::Image>();
        root.AddChild("Level").Add<Ui::Text>();
        root.AddChild("Info").Add<ShopInfoPanel>();
    });
    ShopInfoPanelManager& panels = Spawn<ShopInfoPanelManager>([this](ShopInfoPanelManager& made) {
        made.DefaultInfoPanelPrefab = screen.Find("Info")->Get<ShopInfoPanel>();
        made.BlockedItemPanel = screen.Find("Blocked");
        made.VIPImage = screen.Find("Vip")->Get<Ui::Image>();
        made.LvlText = screen.Find("Level")->Get<Ui::Text>();
    });
    ShopManager& shop = Spawn<ShopManager>([this](ShopManager& made) {
        ShopLinks& links = made.Links;
        links.Categories = categories;
        links.InfoPanelManager = panels;
        links.BuyPanel = screen.Find("BuyPanel");
        links.BuyButton = screen.Find("Buy");
        links.GoToGemButton = screen.Find("GoToGems");
        links.GoToMoneyButton = screen.Find("GoToMoney");
        links.Price = screen.Find("Price")->Get<Ui::Text>();
        links.PriceIcon = screen.Find("PriceIcon")->Get<Ui::Image>();
        // Icon and colour are set to known values so that the tests can compare what the price
        // shows against them.
        made.ShopIcons.Gems = Ui::Icon{0xEAD5};
        made.ShopIcons.NotAvailablePriceColor = Colors::Red;
    });
};

TEST_F(ShopScreen, AFreeItemIsGivenOnSelectionAndAGemItemOutOfReachPointsToTheGems) {
    // Stops the test here if the entry is not listed, since the next line dereferences it.
    ASSERT_TRUE(EntryOf(freebie));
    // The sticker has no price, so selecting it is enough to own it; no buy step follows.
    shop.SelectItem(*EntryOf(freebie));
    EXPECT_TRUE(shop.BoughtAlredy(freebie));

    // 50 gems against a price of 100: the buy panel still opens, but the way to the gems replaces
    // the buy button and the price turns red.
    Info::SetGems(50);
    shop.SelectItem(*EntryOf(gemmed));
    EXPECT_TRUE(shop.Links.BuyPanel->IsActiveSelf());
    EXPECT_FALSE(shop.Links.BuyButton->IsActiveSelf());
    EXPECT_TRUE(shop.Links.GoToGemButton->IsActiveSelf());
    EXPECT_FALSE(shop.Links.GoToMoneyButton->IsActiveSelf());
    EXPECT_EQ(shop.Links.Price->Value, "100");
    EXPECT_EQ(shop.Links.Price->Color, Colors::Red);
    EXPECT_EQ(shop.Links.PriceIcon->Sprite, shop.ShopIcons.Gems);
    EXPECT_FALSE(shop.BoughtAlredy(gemmed));
}

TEST_F(ShopScreen, AnItemAboveHisVipLevelIsBlockedAndLeadsToTheVipThatOpensIt) {
    Info::SetVipLevel(1);
    // Level 12 passes the required 10 while VIP level 1 misses the required 2, so the VIP level
    // alone blocks the item.
    Info::SetLevel(12);
    shop.SelectItem(*EntryOf(exclusive));
    EXPECT_FALSE(shop.ItemAvailableForBuy(exclusive));
    EXPECT_FALSE(shop.Links.BuyPanel->IsActiveSelf());
    EXPECT_TRUE(panels.BlockedItemPanel->IsActiveSelf());
    EXPECT_TRUE(panels.VIPImage->Host().IsActiveSelf());
    // The picture is the icon of the bonus that grants the missing VIP level, not that of the
    // blocked item.
    EXPECT_EQ(panels.VIPImage->Sprite, Ui::Sprite(kVipIcon));
    EXPECT_EQ(panels.LvlText->Value, "10");

    // The jump selects the VIP 2 entry. That item has no requirements of its own, so the blocked
    // panel closes again.
    panels.JumpToVIP();
    EXPECT_EQ(shop.currentItem, EntryOf(vip));
    EXPECT_FALSE(panels.BlockedItemPanel->IsActiveSelf());
}

TEST_F(ShopScreen, TheAmmunitionJumpGoesOnlyToTheShownWeaponsOwnRounds) {
    ShopInfoPanelWeapons& panel = Spawn<ShopInfoPanelWeapons>([](ShopInfoPanelWeapons& made) {
        made.AmmoTypeContainer = made.Host().AddChild("Ammo");
        made.AmmoTypeText = Text(made.Host(), "AmmoType");
        made.AmmoTypeImage = made.Host().AddChild("AmmoIcon").Add<Ui::Image>();
    });
    panel.ShowInfo(pistol);
    EXPECT_EQ(panel.AmmoTypeImage->Sprite, Ui::Sprite(kRoundsIcon));
    panel.JumpToAmmoBuying();
    EXPECT_EQ(shop.currentItem, EntryOf(rounds));

    // Moves the selection off the rounds first; otherwise a wrong jump from the blaster would land
    // where the shop already stood and go unnoticed.
    shop.SelectItem(*EntryOf(gemmed));
    panel.ShowInfo(blaster);
    EXPECT_TRUE(panel.AmmoTypeContainer->IsActiveSelf());
    EXPECT_EQ(panel.AmmoTypeImage->Sprite, Ui::Sprite(kRoundsIcon)) << "no icon of its own replaces the last one";
    panel.JumpToAmmoBuying();
    EXPECT_EQ(shop.currentItem, EntryOf(gemmed)) << "the pistol's rounds are no batteries";

    // Nor does a search for what the shop does not list hand back the last one found.
    Ref<ShopItem> entry = EntryOf(rounds);
    // Both references hold something before the failed search, so the checks prove that it clears
    // them and does not merely leave them empty.
    Ref<ShopCategory> category = shop.GetShopCategores().front();
    EXPECT_FALSE(shop.GetShopItem(99, entry, category));
    EXPECT_FALSE(entry);
    EXPECT_FALSE(category);
}

TEST_F(ShopScreen, TheClothesPanelListsWhatAnyPieceAddsToTheStats) {
    // The coat is never listed in the shop, as the panel is handed the item directly.
    GameItemClothes& coat = Spawn<GameItemClothes>([](GameItemClothes& made) {
        made.Type = ItemsTypes::Clothes;
        made.StatAttributes = {{StatsList::Health, 10}, {StatsList::BulletsDefence, 0.25f}};
    });
    const Template row = Template::Define("Stat row", [](Object& root) {
        StatView& view = root.Add<StatView>();
        view.m_Icon = root.AddChild("Icon").Add<Ui::Image>();
        view.m_NameStat = Text(root, "Name");
        view.m_Value = Text(root, "Value");
    });
    ShopInfoPanelSkin& panel = Spawn<ShopInfoPanelSkin>([&](ShopInfoPanelSkin& made) {
        made.m_StatViewPrefab = row;
        made.m_StatViewHolder = made.Host().AddChild("Stats");
    });
    panel.ShowInfo(coat);
    // Shown twice on purpose: the second call must replace the first call's rows. Two attributes
    // give two rows, where appending would give four.
    panel.ShowInfo(coat);
    // Frames run before the count, so rows whose removal waits for a frame to pass are not
    // counted.
    RunFrames();
    ASSERT_EQ(panel.m_StatViewHolder->ChildCount(), 2);
    // Rows keep the order of StatAttributes, and values carry a sign and two decimals: 10 reads
    // "+10.00" and 0.25 reads "+0.25".
    EXPECT_EQ(panel.m_StatViewHolder->Child(0).Get<StatView>()->m_Value->Value, "+10.00");
    EXPECT_EQ(panel.m_StatViewHolder->Child(1).Get<StatView>()->m_Value->Value, "+0.25");
}

}  // namespace
}  // namespace Testing
