/*
 * Builds the shop screen as a tree of widgets and wires it to ShopManager, which gets the parts
 * through Links, ShopIcons and its Blank templates. AddShopScreen sets the icons first, then adds
 * turntable, purse, categories, side panels, dialogs and currency packs; the last of these finds
 * earlier parts by name. GenerateUI runs once the templates are in place, and AddCategories then
 * fills in texts and colours on what it made. Small components keep counters, captions and tints
 * up to date. Opening pauses the game, shows the screen and enables the shop; closing goes the
 * opposite way.
 */
#include "content/screens/shop/shop_screen.h"

#include "content/screens/shop/currency_packs_panel.h"
#include "content/tables/controls/key_bindings.h"
#include "content/tables/shop/upgrades.h"

#include "engine/ui/controls/scroll_view.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/pads/input_button.h"
#include "game/camera/input/pads/touch_pad.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/equipment/player_store_profile.h"
#include "game/economy/items/game_item.h"
#include "game/economy/preview/preview_framing.h"
#include "game/economy/shop/on_enable_shop.h"
#include "game/economy/shop/sales_manager.h"
#include "game/economy/shop/shop_dialog_panels.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_info_panel.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/stats/stat_view.h"
#include "game/ui/effects/ui_sprite_color_base.h"
#include "game/ui/menus/back_button.h"
#include "game/ui/menus/closing_key.h"
#include "game/ui/screen/ui_game.h"
#include "game/vehicles/garage/garage_manager.h"

namespace Content {
namespace {

constexpr Ui::Icon kStore{0xE8D1};     // store
constexpr Ui::Icon kCart{0xE8CC};      // shopping_cart
constexpr Ui::Icon kEquip{0xE876};     // done
constexpr Ui::Icon kUnequip{0xE15B};   // remove
constexpr Ui::Icon kLock{0xE897};      // lock
constexpr Ui::Icon kSwipe{0xE8D4};     // swap_horiz
constexpr Ui::Icon kGarage{0xE531};    // directions_car
constexpr Ui::Icon kAmmoIcon{0xE1A1};  // inventory_2

/// The advert banners take the two top corners, so the bar with the back button, the categories and the purse
/// hangs below them, as the head-up display does.
constexpr float kBarTop = 40 + 84;
// 124 for the top of the bar and 110 for the bar itself make 234, from which the list, the side
// panels and the turntable all hang.
constexpr float kTop = kBarTop + 110;  ///< Below the bar with the categories.
constexpr float kListWidth = 500;
constexpr float kSideWidth = 600;
constexpr float kEntryHeight = 104;
constexpr Vec2 kEntryIcon{150, 84};
constexpr float kPill = 64;

// The backs of the list entries and category buttons; their image is white, so these colours show as they are.
constexpr Color kIdleBack = Theme::Raised;
// Equal start and end colours make a flat box out of the gradient.
const Ui::RoundedBox kEntryOff{.Radius = Theme::Radius, .Start = kIdleBack, .End = kIdleBack};
const Ui::RoundedBox kEntryOn{
    .Radius = Theme::Radius, .Start = Theme::Accent.WithAlpha(0.5f), .End = Theme::Accent.WithAlpha(0.3f)};
// A radius of half the height, 32 of 64, rounds the ends into a pill.
const Ui::RoundedBox kCategoryOn{.Radius = kPill / 2, .Start = Theme::Accent, .End = Theme::Accent.WithAlpha(0.85f)};

/// Shows one of the player's counters.
class ShopCounter : public Component {
public:
    explicit ShopCounter(PlayerInfoType counter) : counter(counter) {}

private:
    void OnAfterAnimation() override {
        const int value = PlayerInfoManager::Instance()->GetInfoValue(counter);
        // The exchange stores the new value and compares it with the old one, so the text is
        // formatted again just when the number changes. shown starts empty, which differs from any
        // number, so even a first value of 0 is written.
        if (std::exchange(shown, value) != value) Get<Ui::Text>()->Value = fmt::format("{}", value);
    }

    PlayerInfoType counter;
    std::optional<int> shown;
};

/// Names what the equip button does by the symbol that the shop gives it.
class EquipCaption : public Component {
    void OnAfterAnimation() override {
        const Ref<Object> icon = Host().Find("Icon");
        // The symbol on the button is the state that is read here: while it equals
        // ShopIcons.Unequip the caption is "Take off", and with any other symbol, or with no icon
        // at all, it is "Equip". The children must keep the names "Icon" and "Label".
        const bool takesOff = icon && icon->Get<Ui::Image>()->Sprite == ShopManager::Instance()->ShopIcons.Unequip;
        Host().Find("Label")->Get<Ui::Text>()->Value = takesOff ? "Take off" : "Equip";
    }
};

/// A card whose background goes when none of its rows shows.
class BackedWhileFilled : public Component {
    void OnAfterAnimation() override {
        bool filled = false;
        // Asks whether each child itself is switched on, whatever the state of the parents. One
        // active child is enough to keep the background.
        for (int i = 0; i < Host().ChildCount(); ++i) filled |= Host().Child(i).IsActiveSelf();
        // The image is switched off and not the object: a hidden object would stop this component
        // too, and the card could not come back.
        Get<Ui::Image>()->SetEnabled(filled);
    }
};

/// Colours the price's icon as money or gems.
class PriceTint : public Component {
    void OnAfterAnimation() override {
        Ui::Image& icon = *Get<Ui::Image>();
        // Whatever is not the gem symbol counts as money, so ShopIcons.Gems has to be the very
        // symbol that is shown for gem prices.
        icon.Color = icon.Sprite == ShopManager::Instance()->ShopIcons.Gems ? Theme::Gems : Theme::Money;
    }
};

// Turns a bare object into a widget that fills its parent, less the margins, which run left, top,
// right, bottom.
Widget Screen(Object& object, Ui::Margins margins = {}) {
    object.Add<Ui::Rectangle>().Place(Ui::Fill(margins));
    return object;
}

/// For items without a picture of their own.
Ui::Sprite KindIcon(const GameItem& item) {
    // AddCategories asks for this only when an item's own icon is empty. Types without a case,
    // such as weapons and clothes, get the store symbol.
    switch (item.Type) {
        case ItemsTypes::PatronContainer: return kAmmoIcon;
        case ItemsTypes::Ability: return Icons::Stamina;
        case ItemsTypes::Vehicle: return kGarage;
        case ItemsTypes::Money: return Icons::Money;
        case ItemsTypes::Bonus: return Icons::Star;
        default: return kStore;
    }
}

/// A category's list, which scrolls: "Viewport/Content" holds the entries.
Template ListTemplate() {
    return Template::Define("ShopList", [](Object& root) {
        // The margins take Gap on the left and Tight on the right. AddCategories makes the box
        // around the lists wider by exactly that sum, which leaves kListWidth for the entries. The
        // clear back draws nothing but gives a drag something to land on.
        Screen(root, {Theme::Gap, Theme::Gap, Theme::Tight, Theme::Gap})
            .Backed(Colors::Clear)
            .Blocking()
            .Scrolling(Theme::Tight);
    });
}

// The pattern for one item in a list. Texts and colours are placeholders until AddCategories fills
// them in, and it finds the children by the names "Name", "Price", "Amount" and "Icon", so these
// must match on both sides.
Template EntryTemplate() {
    return Template::Define("ShopEntry", [](Object& root) {
        root.Add<Ui::Rectangle>().Place(Ui::At(Anchor::Top, {kListWidth, kEntryHeight}));
        const Widget entry = Widget(root).Backed(Colors::White).Clickable();
        entry.Get<Ui::Image>().Sprite = kEntryOff;
        ShopItem& item = root.Add<ShopItem>();
        item.Back = entry;
        item.Icon = entry.Shape("Icon", {}).Sized(kEntryIcon.x, kEntryIcon.y).At(Anchor::Left, {Theme::Gap, 0});
        // A gap, the icon of 150 and another gap. The name gets what then remains of kListWidth,
        // less a wide space at the right end.
        const float textLeft = 2 * Theme::Gap + kEntryIcon.x;
        const Widget name = entry.Label("Name", "", Theme::Strong).Sized(kListWidth - textLeft - Theme::Wide, 40);
        // Sets the smallest size to which a long name may shrink to fit its box.
        name.At(Anchor::TopLeft, {textLeft, 14}).Get<Ui::Text>().Style.BestFitMinSize = Theme::Small.Size;
        const Widget price = entry.Row("Price", Theme::Tight).Hugging().At(Anchor::BottomLeft, {textLeft, 14});
        price.Symbol(Icons::Money, 28, Theme::Money);
        item.PriceText = price.Label("Amount", "", Theme::Body).Hugging().Tinted(Theme::Money);
        const Widget sale =
            entry.Row("Sale").Sized(0, 36).Hugging().Padded({Theme::Gap, 0}).At(Anchor::BottomRight, {Theme::Wide, 14});
        item.SaleText = sale.Backed(Theme::Danger, 18).Label("Label", "SALE", Theme::Caption).Hugging();
        item.SaleImage = sale;
        entry.OnClick(&item, &ShopItem::OnClick);
    });
}

// The pattern for one category button. The children keep the name "Label", by which AddCategories
// writes the category's name.
Template CategoryTemplate() {
    return Template::Define("ShopCategoryButton", [](Object& root) {
        root.Add<Ui::Rectangle>().Place(Ui::At(Anchor::Left, {0, kPill}));
        const Widget button = Widget(root);
        Ui::Stack& stack = button.Add<Ui::Stack>();
        stack.Direction = Ui::Horizontal;
        stack.Alignment = Anchor::Center;
        // Ten categories share the top row with the purse, also at 4:3 and with a fat purse.
        stack.Padding = {Theme::Gap - 4, 0};
        // The width follows the label and its padding, which is why the rectangle starts at width
        // 0; the height stays at kPill.
        button.Add<Ui::SizeFitter>(true, false);
        button.Backed(Colors::White).Clickable().Get<Ui::Image>().Sprite = kEntryOff;
        button.Label("Label", "", {.Size = 26}).Hugging();
        ShopCategory& category = root.Add<ShopCategory>();
        category.Back = button;
        button.OnClick(&category, &ShopCategory::OnClick);
    });
}

// The pattern for one line of a clothes item's stats. The name takes the spare width and so pushes
// the value to the right end.
Template StatRowTemplate() {
    return Template::Define("ShopStatRow", [](Object& root) {
        root.Add<Ui::Rectangle>().Place(Ui::At(Anchor::Top, {kSideWidth, 44}));
        const Widget row = Widget(root);
        Ui::Stack& stack = row.Add<Ui::Stack>();
        stack.Direction = Ui::Horizontal;
        stack.Spacing = Theme::Gap;
        StatView& view = root.Add<StatView>();
        view.m_Icon = row.Symbol({}, 36, Theme::Accent);
        view.m_NameStat = row.Label("Name", "", Theme::Caption).Flex().Aligned(Anchor::Left);
        view.m_Value = row.Label("Value", "", Theme::Strong).Hugging().Tinted(Theme::Money);
    });
}

Ref<StatIconList> StatNames() { return StatIcons(); }

// Builds the row of counters in the top right corner. AddCurrencyPacks later finds the pills by
// the names "Purse", "Money" and "Gems" to add a "+" to them.
Widget AddPurse(Widget screen) {
    const Widget purse = screen.Row("Purse", Theme::Gap).Hugging().At(Anchor::TopRight, {Theme::Margin, kBarTop});
    const auto pill = [&](std::string name, PlayerInfoType counter, Ui::Icon icon, Color color) {
        const Widget row = purse.Row(std::move(name), 12).Sized(0, kPill).Padded({20, 0, 26, 0}).Hugging();
        row.Backed(Theme::Glass, kPill / 2).Symbol(icon, 36, color);
        // The "0" is replaced by ShopCounter with the player's real number the first time it runs.
        row.Label("Amount", "0", Theme::Strong).Hugging().Add<ShopCounter>(counter);
    };
    pill("Money", PlayerInfoType::Money, Icons::Money, Theme::Money);
    pill("Gems", PlayerInfoType::Gems, Icons::Gem, Theme::Gems);
    return purse;
}

/// Name, requirements and description: what every info panel shows first.
Widget AddInfoPanel(Widget info, ShopInfoPanel& panel, std::string name) {
    // The rows go into the panel's own column, so whatever a caller adds to that column afterwards
    // appears below the description.
    const Widget column = Widget(panel.Host());
    panel.ItemName = column.Label("Name", "", Theme::Title);
    const Widget needs = column.Row("Needs", Theme::Tight);
    needs.Label("LevelCaption", "LEVEL", Theme::Caption).Hugging().Tinted(Theme::Muted);
    panel.LvlRequirement = needs.Label("Level", "1", Theme::Strong).Hugging();
    needs.Space(Theme::Gap);
    needs.Label("VipCaption", "VIP", Theme::Caption).Hugging().Tinted(Theme::Muted);
    panel.VipRequirement = needs.Label("Vip", "0", Theme::Strong).Hugging();
    panel.Description = column.Label("Description", "", Theme::Body).Tinted(Theme::Muted);
    return column;
}

// Creates a hidden column with a Panel component on it, marks it with the item type it is for, and
// fills in the shared rows. Panel must derive from ShopInfoPanel, since AddInfoPanel takes it as
// one.
template <class Panel>
Panel& NewPanel(Widget info, std::string name, ItemsTypes type) {
    const Widget column = info.Column(std::move(name), Theme::Tight).Hidden();
    Panel& panel = column.Add<Panel>();
    panel.Type = type;
    // name was moved into the column above, so it is read back from the object here.
    AddInfoPanel(info, panel, column.Host().Name());
    return panel;
}

// A muted caption with a bar under it; the bar is returned so that the panel can drive it. The
// caption's name has to be built before name is moved into the bar.
Widget CaptionedBar(Widget column, std::string name, std::string caption, Color color) {
    column.Label(name + "Caption", std::move(caption), Theme::Caption).Tinted(Theme::Muted);
    return column.Bar(std::move(name), color, 14);
}

// Builds one info panel per kind of item and the notice for blocked items, and registers them with
// a ShopInfoPanelManager on the same column. The members named as prefabs receive live, hidden
// objects of this screen.
void AddInfoPanels(Widget info, ShopManager& shop) {
    ShopInfoPanelManager& panels = info.Add<ShopInfoPanelManager>();
    shop.Links.InfoPanelManager = panels;
    panels.ReqSatisfiedColor = Theme::Text;
    panels.ReqNotSatisfiedColor = Theme::Danger;

    // Marked with ItemsTypes::None, as it belongs to no kind of its own, and stored separately as
    // the default as well as in the list below.
    panels.DefaultInfoPanelPrefab = NewPanel<ShopInfoPanel>(info, "DefaultInfo", ItemsTypes::None);

    ShopInfoPanelWeapons& weapon = NewPanel<ShopInfoPanelWeapons>(info, "WeaponInfo", ItemsTypes::Weapon);
    const Widget weaponColumn = Widget(weapon.Host());
    weapon.DamageSlider = CaptionedBar(weaponColumn, "Damage", "DAMAGE", Theme::Danger);
    weapon.AttackSpeedSlider = CaptionedBar(weaponColumn, "Rate", "RATE OF ATTACK", Theme::Accent);
    weapon.DamageTypeText = weaponColumn.Label("DamageType", "", Theme::Body);
    weapon.DefenceIgnorenceText = weaponColumn.Label("Piercing", "", Theme::Body);
    const Widget ammo = weaponColumn.Row("Ammo", Theme::Gap).Aligned(Anchor::Left);
    // The whole row is handed over, so that the symbol, the text and the button can be shown or
    // hidden together.
    weapon.AmmoTypeContainer = ammo;
    weapon.AmmoTypeImage = ammo.Shape("AmmoIcon", kAmmoIcon, Theme::Accent).Sized(54, 54);
    weapon.AmmoTypeText = ammo.Label("AmmoType", "", Theme::Body).Flex();
    ammo.Button("BuyAmmo", "Ammo", Emphasis::Plain, kCart)
        .Sized(220, 64)
        .OnClick(&weapon, &ShopInfoPanelWeapons::JumpToAmmoBuying);

    ShopInfoPanelAmmo& rounds = NewPanel<ShopInfoPanelAmmo>(info, "AmmoInfo", ItemsTypes::PatronContainer);
    rounds.AmmoTypeText = Widget(rounds.Host()).Label("AmmoType", "", Theme::Body);
    rounds.CurrAmmoAmountText = Widget(rounds.Host()).Label("Owned", "", Theme::Strong);

    ShopInfoPanelSkin& clothes = NewPanel<ShopInfoPanelSkin>(info, "ClothesInfo", ItemsTypes::Clothes);
    clothes.m_StatViewHolder = Widget(clothes.Host()).Column("Stats", Theme::Tight);
    clothes.m_StatViewPrefab = StatRowTemplate();
    clothes.m_StatDefenitions = StatNames();

    ShopInfoPanelPowerUp& power = NewPanel<ShopInfoPanelPowerUp>(info, "PowerUpInfo", ItemsTypes::PowerUp);
    power.RemainingTimeSlider = CaptionedBar(Widget(power.Host()), "Time", "TIME LEFT", Theme::Accent);
    power.RemainingCooldownSlider = CaptionedBar(Widget(power.Host()), "Cooldown", "RECHARGE", Theme::Muted);

    // A new panel has to be added to this list as well; creating it with NewPanel does not make
    // the manager aware of it.
    panels.InfoPanelsPrefabs = {panels.DefaultInfoPanelPrefab, weapon, rounds, clothes, power};

    // A line for each thing that keeps him from the item: his level, and his VIP level, whose badge a tap leads to.
    const Widget blocked = info.Row("Blocked", Theme::Gap).Padded({Theme::Gap, Theme::Tight}).Hidden();
    // The row starts hidden and is stored as BlockedItemPanel at the end of the function.
    blocked.Backed(Theme::Danger.WithAlpha(0.3f)).Symbol(kLock, 40, Theme::Text);
    const Widget causes = blocked.Column("Causes", Theme::Tight).Flex();
    const Widget level = causes.Row("Level", Theme::Tight).Aligned(Anchor::Left);
    level.Label("Caption", "Unlocks at level", Theme::Strong).Hugging();
    panels.LvlText = level.Label("Needed", "", Theme::Strong).Hugging().Tinted(Theme::Accent);
    // Level and VIP have a row each, so that either cause can be shown without the other.
    panels.LvlBlock = level;
    const Widget vip = causes.Row("Vip", Theme::Tight).Aligned(Anchor::Left);
    vip.Label("Caption", "Needs VIP level", Theme::Strong).Hugging();
    panels.VipLvlText = vip.Label("Needed", "", Theme::Strong).Hugging().Tinted(Theme::Accent);
    // The badge starts without a picture and hidden; the manager is given its image to fill in.
    panels.VIPImage = vip.Shape("Badge", {})
                          .Sized(54, 54)
                          .Clickable()
                          .OnClick(&panels, &ShopInfoPanelManager::JumpToVIP)
                          .Hidden()
                          .Get<Ui::Image>();
    panels.VipBlock = vip;
    panels.BlockedItemPanel = blocked;
}

// Builds the card at the foot of the side column: price with Buy, then Equip, then the vehicle
// button. ShopManager gets each of them through Links and decides which ones show.
void AddActions(Widget side, ShopManager& shop) {
    const Widget actions = side.Column("Actions", Theme::Gap).Sized(kSideWidth, 0).At(Anchor::Bottom);
    // BackedWhileFilled goes on the same widget as the background, since it switches the image of
    // its own object by looking at the rows below it.
    actions.Padded(Theme::Wide).Backed(Theme::Surface.WithAlpha(0.92f), Theme::CardRadius).Add<BackedWhileFilled>();
    // The name matters: AddCurrencyPacks looks up "BuyPanel" to add the "Get coins" and "Get gems"
    // buttons to this row.
    const Widget buy = actions.Row("BuyPanel", Theme::Gap).Aligned(Anchor::Left);
    shop.Links.BuyPanel = buy;
    shop.Links.PriceIcon = buy.Symbol(Icons::Money, 48, Theme::Money);
    // The symbol is a child called "Icon", and the tint has to sit on it because PriceTint works
    // on the image of its own object.
    buy.Host().Find("Icon")->Add<PriceTint>();
    shop.Links.Price = buy.Label("Price", "", Theme::Title).Flex();
    shop.Links.BuyButton =
        buy.Button("Buy", "Buy", Emphasis::Main, kCart).Sized(240, Theme::ControlHeight).OnClick(&shop, [&shop] {
            shop.Buy();
        });
    shop.Links.EquipButton =
        actions.Button("Equip", "Equip", Emphasis::Plain, kEquip).OnClick(&shop, [&shop] { shop.Equip(); }).Hidden();
    // Keeps the caption in step with the symbol on the button, so whoever changes the symbol need
    // not touch the text.
    shop.Links.EquipButton->Add<EquipCaption>();
    shop.Links.ResetVehicleButton =
        actions.Button("ResetVehicle", "Bring it to the garage", Emphasis::Plain, kGarage)
            .OnClick(&shop,
                     [] {
                         // The garage is looked up at the moment of the click, not when the screen
                         // is built; with no garage around the click does nothing.
                         if (const Ref<GarageManager> garage = GarageManager::InstanceIfAny()) garage->ResetVehicle();
                     })
            .Hidden();
}

// Makes one square slot for a dialog, with a Helper component that knows its panel, its index and
// its pictures. showsItem chooses between a picture of the item and a fixed symbol for the kind of
// power. The helper is returned for settings of its own kind, such as Active.
template <class Helper>
Helper& SlotButton(Widget row, std::string name, std::string caption, ShopDialogPanel& panel, int index,
                   bool showsItem) {
    // kDialogWidth counts on this width: five slots of 200 and four gaps fill the card between its
    // margins.
    constexpr Vec2 kSize{200, 200};
    const Widget slot = row.Child(std::move(name)).Sized(kSize.x, kSize.y).Backed(Colors::White).Clickable();
    slot.Get<Ui::Image>().Sprite = Ui::RoundedBox{.Radius = Theme::Radius, .Start = kIdleBack, .End = kIdleBack};
    Helper& helper = slot.Add<Helper>();
    helper.DialogPanel = panel;
    helper.SlotIndex = index;
    helper.Button = slot;
    // Button and ButtonIcon both come from the slot, as the white back is at once the thing to
    // press and the thing to colour.
    helper.ButtonIcon = slot;
    helper.isWeapons = showsItem;
    helper.AvailavleColor = Colors::White;
    helper.NotAvailavleColor = Colors::White.WithAlpha(0.3f);
    helper.HighlightedColor = Theme::Accent;
    helper.ItemIcon = slot.Shape("Icon", {}).Sized(168, 104).At(Anchor::Top, {0, 28});
    // Powers have no pictures: their slots show what kind they are.
    if (!showsItem) {
        // The picture is still created and then hidden, so that ItemIcon refers to a real image
        // for powers too.
        helper.ItemIcon->Host().SetActive(false);
        slot.Symbol(caption == "ACTIVE" ? Icons::Stamina : Icons::Star, 72, Theme::Muted).At(Anchor::Top, {0, 44});
    }
    // The caption is moved away here, so the comparison with "ACTIVE" above has to come first.
    slot.Label("Kind", std::move(caption), Theme::Caption)
        .Tinted(Theme::Accent)
        .Sized(kSize.x, 30)
        .At(Anchor::Bottom, {0, Theme::Gap})
        .Aligned(Anchor::Center);
    slot.OnClick(&helper, &DialogSlotHelper::OnClick);
    panel.DialogHelpers.push_back(helper);
    return helper;
}

// Types without a case fall to "HANDS". WeaponSlotTypes::None would do so as well, but AddDialogs
// leaves such slots out before asking.
std::string SlotCaption(WeaponSlotTypes type) {
    switch (type) {
        case WeaponSlotTypes::Melee: return "MELEE";
        case WeaponSlotTypes::Additional: return "SIDEARM";
        case WeaponSlotTypes::Main: return "MAIN";
        case WeaponSlotTypes::Heavy: return "HEAVY";
        case WeaponSlotTypes::Universal: return "SPARE";
        default: return "HANDS";
    }
}

/// Wide enough for a row of five slots.
constexpr float kDialogWidth = 5 * 200 + 4 * Theme::Gap + 2 * Theme::Margin;

// A shop dialog card of the slot dialogs' width with a line of advice under the title; the caller
// adds its rows below that.
Widget DialogCard(Widget dialogs, std::string name, std::string title, std::string hint, ShopManager& shop) {
    const Widget card = AddShopDialogCard(dialogs, std::move(name), std::move(title), kDialogWidth, shop);
    card.Label("Hint", std::move(hint), Theme::Body).Tinted(Theme::Muted);
    return card;
}

// Adds the dim, blocking box that holds the dialogs, and in it the weapon and power slot dialogs.
// AddCurrencyPacks later finds the box under the name "Dialogs" and puts its own cards there.
void AddDialogs(Widget screen, ShopManager& shop, const WeaponController& weapons) {
    const Widget dialogs = screen.Box("Dialogs", Theme::Scrim, 0).Blocking().Hidden();
    shop.Links.DialogPanelPlaceholder = dialogs;

    const Widget weaponCard =
        DialogCard(dialogs, "WeaponSlots", "Weapon slot", "Pick the slot that it goes into.", shop);
    WeaponDialogPanel& weaponPanel = weaponCard.Add<WeaponDialogPanel>();
    weaponPanel.DialogPanelTypes = {ItemsTypes::Weapon};
    const Widget weaponRow = weaponCard.Row("Slots", Theme::Gap).Hugging();
    for (int i = 0; i < std::ssize(weapons.WeaponSet.Slots); ++i) {
        const WeaponSlotTypes type = weapons.WeaponSet.Slots[i].WeaponSlotType;
        // Skipped slots keep their number, because SlotIndex has to be the place in
        // WeaponSet.Slots. With Melee, None, Main the row shows two buttons with the indices 0 and
        // 2.
        if (type == WeaponSlotTypes::None) continue;
        SlotButton<DialogWeaponSlotHelper>(weaponRow, fmt::format("Slot{}", i), SlotCaption(type), weaponPanel, i,
                                           true);
    }

    const Widget powerCard =
        DialogCard(dialogs, "PowerSlots", "Power slot", "Active powers have buttons; passive ones just work.", shop);
    SuperPowerDialogPanel& powerPanel = powerCard.Add<SuperPowerDialogPanel>();
    powerPanel.DialogPanelTypes = {ItemsTypes::Ability};
    // One pass for each kind of power. The indices start at 0 again in the second row, so a slot
    // is known by SlotIndex and Active together.
    for (const bool active : {true, false}) {
        const Widget row = powerCard.Row(active ? "Active" : "Passive", Theme::Gap).Hugging();
        const int count = active ? Loadout::kActiveSlots : Loadout::kPassiveSlots;
        for (int i = 0; i < count; ++i) {
            auto& helper = SlotButton<DialogSuperpowerSlotHelper>(row, fmt::format("Slot{}", i),
                                                                  active ? "ACTIVE" : "PASSIVE", powerPanel, i, false);
            helper.Active = active;
        }
    }
    // These two are listed with the item types they serve. The currency dialogs are not in the
    // list, as they are opened through references of their own.
    shop.Links.DialogPanelPrefabs = {weaponPanel, powerPanel};
}

// Builds the bar of categories and the box for their lists, gives ShopManager what it needs to
// fill them, lets it do so, and then goes over the result. The part before GenerateUI and the part
// after it cannot be mixed.
void AddCategories(Widget screen, ShopManager& shop) {
    // Starts to the right of the back button, whose place is the margin plus ControlHeight.
    const Widget categories = screen.Row("Categories", Theme::Tight)
                                  .Hugging()
                                  .At(Anchor::TopLeft, {Theme::Margin + Theme::ControlHeight + Theme::Wide, kBarTop});
    shop.Links.Categories = categories;
    const Widget lists = screen.Child("Lists");
    // Anchored to the left edge over the full height. The top lies 234 below the screen's, and the
    // negative size takes that and a margin off the height, so the box grows with the window and
    // leaves a margin at the bottom.
    lists.Frame().Place({Anchor::BottomLeft,
                         Anchor::TopLeft,
                         Anchor::TopLeft,
                         {Theme::Margin, -kTop},
                         {kListWidth + Theme::Gap + Theme::Tight, -(kTop + Theme::Margin)}});
    lists.Backed(Theme::Surface.WithAlpha(0.85f), Theme::CardRadius);
    shop.Links.Elements = lists;
    shop.BlankCategory = CategoryTemplate();
    shop.BlankContainer = ListTemplate();
    shop.BlankElement = EntryTemplate();
    shop.ShopIcons.ShopButtonOff = kEntryOff;
    shop.ShopIcons.ShopCategoryOn = kCategoryOn;
    shop.ShopIcons.ShopItemOn = kEntryOn;
    // Inactive objects are included, or items that are switched off in the hierarchy would stay
    // without a symbol. A picture that an item already has is kept.
    for (const Ref<GameItem>& item : shop.GameItemsHierarhy->GetAllInChildren<GameItem>(Inactive::Include)) {
        if (!item->ShopVariables.ItemIcon) item->ShopVariables.ItemIcon = KindIcon(*item);
    }
    // Needs the links, the three templates, the state sprites and the item icons set above. The
    // loops below work on the buttons and entries that exist after this call.
    shop.GenerateUI();

    for (const Ref<ShopCategory>& category : categories.Host().GetAllInChildren<ShopCategory>(Inactive::Include)) {
        category->Host().Find("Label")->Get<Ui::Text>()->Value = category->GameItem->ShopVariables.Name;
        // Replaces the square-cornered back of the template with a pill, to match the shape of
        // kCategoryOn.
        category->Back->Sprite = Ui::RoundedBox{.Radius = kPill / 2, .Start = kIdleBack, .End = kIdleBack};
    }
    // Inactive entries are included so that lists which are not on show get their texts as well.
    for (const Ref<ShopItem>& entry : lists.Host().GetAllInChildren<ShopItem>(Inactive::Include)) {
        const ShopVariables& item = entry->GameItem->ShopVariables;
        entry->Host().Find("Name")->Get<Ui::Text>()->Value = item.Name;
        Object& price = *entry->Host().Find("Price");
        // The colours and the symbol are written after this call, so theirs are the values that
        // remain.
        entry->ShowPrice();
        const Color color = item.gemPrice ? Theme::Gems : Theme::Money;
        price.Find("Amount")->Get<Ui::Text>()->Color = color;
        price.Find("Icon")->Get<Ui::Image>()->Sprite =
            item.gemPrice ? Ui::Sprite(Icons::Gem) : Ui::Sprite(Icons::Money);
        price.Find("Icon")->Get<Ui::Image>()->Color = color;
    }
}

// Mirrors the list on the right edge, with the same top and bottom. The info card hangs from the
// top of this box and the action card stands on its bottom, so each can change height without
// moving the other.
void AddSide(Widget screen, ShopManager& shop) {
    const Widget side = screen.Child("Side");
    side.Frame().Place({Anchor::BottomRight,
                        Anchor::TopRight,
                        Anchor::TopRight,
                        {-Theme::Margin, -kTop},
                        {kSideWidth, -(kTop + Theme::Margin)}});
    const Widget info = side.Column("Info", Theme::Gap).Sized(kSideWidth, 0).At(Anchor::Top);
    info.Padded(Theme::Wide).Backed(Theme::Surface.WithAlpha(0.92f), Theme::CardRadius);
    AddInfoPanels(info, shop);
    AddActions(side, shop);
}

/// Swiping over the room spins what stands there.
void AddTurntable(Widget screen) {
    // The insets are the space that the list takes on the left and the side panels on the right,
    // so the pad covers the free middle of the screen. It is clear but blocking, which lets it
    // catch the drags.
    const Widget pad = screen.Child("Turntable")
                           .Fill({Theme::Margin + kListWidth + Theme::Wide, kTop,
                                  Theme::Margin + kSideWidth + Theme::Gap, Theme::Margin})
                           .Backed(Colors::Clear)
                           .Blocking();
    TouchPad& turntable = pad.Add<TouchPad>();
    // Vertical movement is left out: the preview turns about one axis.
    turntable.AxesToUse = AxisOption::OnlyHorizontal;
    turntable.ControlType = ControlStyle::Look;
    constexpr float kHintSize = 32;
    const Widget hint = pad.Row("Hint", Theme::Tight).Hugging().At(Anchor::Bottom, {0, Theme::Gap});
    hint.Symbol(kSwipe, kHintSize, Theme::Muted);
    hint.Label("Label", "Drag to turn", Theme::Small).Hugging().Tinted(Theme::Muted);
    // The room's view is framed into what the panels and the hint leave free, whatever the window's shape.
    pad.Child("Stage").Fill({0, 0, 0, kHintSize + 2 * Theme::Gap}).Add<PreviewFraming>();
}

/// Draws the eye to the shop now and then: a glint sweeps across the button.
void AddShine(Widget button) {
    // The width of the glint; the curve below moves it.
    button.Add<UIColorShine>().shineWidth = 0.12f;
    ShineAnimation& sweep = button.Add<ShineAnimation>();
    // The glint runs from -0.3 to 1.3 by time 0.7, passing 0.5 at 0.35, and then rests at 1.3
    // until 4, where the loop starts again. The ends lie outside 0 to 1, so the jump back does not
    // show on the button.
    sweep.animCurve = Curve::Linear({{0, -0.3f}, {0.7f, 1.3f}, {4, 1.3f}});
    sweep.animCurve.Outside = Curve::Wrap::Loop;
}

}  // namespace

// Builds the screen, hidden, on a canvas of its own and adds the button that opens it to the
// game's display. The order of the calls matters: AddCategories needs the ShopIcons, and
// AddCurrencyPacks needs the purse, the buy row and the dialog box.
void AddShopScreen(Object& root, ShopManager& shop, Widget game, Object& hud, const WeaponController& weapons) {
    const Widget canvas = Widget::Canvas(root.AddChild("Shop"), Theme::Menu);
    const Widget screen = canvas.Child("ShopScreen").Hidden();
    screen.Add<OnEnableShop>().HUDCanvas = hud;
    // Starts with an alpha of 0, so the background cannot be seen until something changes its
    // colour.
    shop.Links.Background = screen.Box("Background", Theme::Ink.WithAlpha(0), 0);
    shop.ShopIcons.Money = Icons::Money;
    shop.ShopIcons.Gems = Icons::Gem;
    shop.ShopIcons.Equip = kEquip;
    shop.ShopIcons.Unequip = kUnequip;
    shop.ShopIcons.AvailablePriceColor = Theme::Text;
    shop.ShopIcons.NotAvailablePriceColor = Theme::Danger;
    // Added ahead of the panels, so that it comes first among the screen's interactive parts.
    AddTurntable(screen);

    const Widget close =
        screen.RoundButton("Close", Icons::Back, Emphasis::Floating).At(Anchor::TopLeft, {Theme::Margin, kBarTop});
    close.Add<BackButton>();
    // Bound to the same control as the opening button, so one key both opens and closes the shop.
    close.Add<ClosingKey>().Key = KeyFor(ControlNames::ShopName);
    AddPurse(screen);
    AddCategories(screen, shop);
    AddSide(screen, shop);
    AddDialogs(screen, shop, weapons);
    AddCurrencyPacks(screen, shop);

    // Both click handlers keep a copy of this reference, since they run long after this function
    // has returned.
    const Ref<Object> shown = screen.Host();
    close.OnClick(&shop, [&shop, shown] {
        // An open dialog is closed first, or it would still be there at the next visit. The shop
        // is disabled while its screen is still active, and the game resumes last.
        shop.CloseDialogPanel();
        shop.Disable();
        shown->SetActive(false);
        if (const Ref<UIGame> game = UIGame::InstanceIfAny()) game->Resume();
    });

    const Widget open = game.Box("ShopButton", Theme::Glass).Sized(92, 92).At(Anchor::TopRight, {240, 172}).Clickable();
    AddShine(open);
    open.Symbol(kStore, 52, Theme::Accent).At(Anchor::Center);
    // The cap is fixed text. If the key for ControlNames::ShopName changes, this letter has to be
    // changed too.
    open.KeyCap("B").At(Anchor::TopLeft, {-Theme::Tight, -Theme::Tight});
    open.Add<InputButton>(ControlNames::ShopName);
    open.OnClick(&shop, [&shop, shown] {
        // The key reaches this button even with the shop open, and without this check a second
        // press would pause the game and enable the shop again.
        if (shown->IsActiveSelf()) return;
        if (const Ref<UIGame> game = UIGame::InstanceIfAny()) game->Pause();
        // The screen is switched on before Enable, so that its objects are active when the shop
        // starts to work on them. The close handler keeps the opposite order.
        shown->SetActive(true);
        shop.Enable();
    });
}

// The common frame of the shop's dialogs: a centred, hidden card with a title and a close button.
// Callers add their content to the returned column, below the header. The currency dialogs use it
// as well as the slot dialogs, so a change here shows in all of them.
Widget AddShopDialogCard(Widget dialogs, std::string name, std::string title, float width, ShopManager& shop) {
    const Widget card =
        dialogs.Column(std::move(name), Theme::Gap).Sized(width, 0).Padded(Theme::Margin).At(Anchor::Center).Hidden();
    card.Backed(Theme::Surface, Theme::CardRadius).Blocking();
    const Widget header = card.Row("Header");
    header.Heading(std::move(title)).Flex();
    // Closes through ShopManager and does not just hide the card, so that the manager's own idea
    // of the open dialog stays right.
    header.RoundButton("Close", Icons::Close).OnClick(&shop, [&shop] { shop.CloseDialogPanel(); });
    return card;
}

}  // namespace Content
