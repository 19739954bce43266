/*
 * Builds the shop's lists from the item tree and tracks one active category, one current item and
 * one dialog panel. GenerateUI turns listed divisions into buttons and containers; SortShopStuff
 * indexes the resulting entries in ShopStuff, which the lookups search, so the index has to be
 * rebuilt after the lists are. ChangeCategory swaps the visible list and passes its first entry to
 * SelectItem, which previews the item and ends either in Give or in UpdateInfo. UpdateInfo redraws
 * the buttons from currentItem, and the dialog methods share currDialogPanel.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/world/object_respawner.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/item_kinds.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/vehicle_items.h"
#include "game/economy/preview/preview_manager.h"
#include "game/economy/shop/shop_dialog_panels.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_info_panel.h"
#include "game/economy/shop/shop_manager.h"
#include "game/vehicles/garage/garage_manager.h"
#include "game/vehicles/garage/garage_sensor.h"

// The shop's screen: categories, the selected item, its buttons and the dialogs.

namespace Game {
namespace {

constexpr auto kListContent = "Viewport/Content";

void SetBack(const Ref<Ui::Image>& back, const Ui::Sprite& sprite) {
    if (back) back->Sprite = sprite;
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// The list's entries lie under its scroll view's content.
Ref<Object> ListContent(const Object& container) {
    // Children are taken by index, so both levels are counted first; an empty result means that
    // there is no list.
    if (container.ChildCount() == 0 || container.Child(0).ChildCount() == 0) return {};
    return container.Child(0).Child(0);
}

}  // namespace

// The old category is switched off before the new one is switched on, so choosing the active
// category again still leaves it visible.
void ShopManager::ChangeCategory(ShopCategory& category) {
    if (activeCategory) {
        Show(activeCategory->Container, false);
        SetBack(activeCategory->Back, ShopIcons.ShopButtonOff);
    }
    activeCategory = category;
    SetBack(category.Back, ShopIcons.ShopCategoryOn);
    Show(category.Container, true);
    if (const Ref<ShopItem> first = GetFirstItemInCategory(category)) SelectItem(*first);
}

void ShopManager::SelectItem(ShopItem& item) {
    if (currentItem && currentItem != Ref<ShopItem>(item)) SetBack(currentItem->Back, ShopIcons.ShopButtonOff);
    // Has to be worked out before currentItem is overwritten below. Clicking one skin three times
    // previews it, then clears `selected` without a preview, then previews it again. Items of
    // other kinds are previewed on each click.
    const bool sameSkinAgain = currentItem == Ref<ShopItem>(item) && selected && item.GameItem &&
                               dynamic_cast<const GameItemSkin*>(&*item.GameItem);
    currentItem = item;
    SetBack(item.Back, ShopIcons.ShopItemOn);
    if (!item.GameItem) return;
    GameItem& gameItem = *item.GameItem;
    gameItem.UpdateItem();
    if (sameSkinAgain) {
        selected = false;
    } else {
        if (const Ref<PreviewManager> preview = PreviewManager::Instance()) preview->ShowItem(item, false);
        selected = true;
        if (ShowDebug) Log::Info("item selected {}", item.Host().Name());
    }
    // An item priced 0 is given as soon as it is selected, with no click on a buy button. Once it
    // is no longer available for buying, selecting it just refreshes the panel.
    if (gameItem.ShopVariables.price == 0 && ItemAvailableForBuy(gameItem)) {
        Give(gameItem, false);
    } else {
        UpdateInfo();
    }
}

Ref<ShopCategory> ShopManager::GetFirstCategory() const {
    return Links.Categories ? Links.Categories->GetInChildren<ShopCategory>(Inactive::Include) : nullptr;
}

Ref<ShopItem> ShopManager::GetFirstItemInCategory(const ShopCategory& category) {
    return category.Container ? category.Container->GetInChildren<ShopItem>(Inactive::Include) : nullptr;
}

std::vector<Ref<ShopCategory>> ShopManager::GetShopCategores() const {
    if (!Links.Categories) return {};
    return Links.Categories->GetAllInChildren<ShopCategory>(Inactive::Include);
}

void ShopManager::UpdateInfo() {
    // Hidden ahead of the early return, because the vehicle branch alone can show it again;
    // otherwise it would linger after switching to another item.
    Show(Links.ResetVehicleButton, false);
    if (!currentItem || !currentItem->GameItem) return;
    GameItem& item = *currentItem->GameItem;
    const bool available = ItemAvailableForBuy(item);
    const Ref<StuffManager> stuff = StuffManager::Instance();
    const bool equipped = stuff && stuff->AlredyEquiped(item);
    ManageBuyPanel(available, EnoughMoneyToBuyItem(item));

    const bool equipable = ItemAvailableForEquip(item);
    // The button's own face is an image too: its symbol is the child "Icon".
    const Ref<Object> equipSymbol = Links.EquipButton ? Links.EquipButton->Find("Icon") : nullptr;
    const Ref<Ui::Image> equipIcon = equipSymbol ? equipSymbol->Get<Ui::Image>() : nullptr;
    if (const auto* vehicle = dynamic_cast<const GameItemVehicle*>(&item)) {
        Show(Links.EquipButton, equipable && !available && !equipped);
        if (equipIcon) equipIcon->Sprite = ShopIcons.Equip;
        const Ref<GarageManager> garage = GarageManager::InstanceIfAny();
        // False without a garage or a main respawner, which is what allows `garage` to be
        // dereferenced in the reset button's condition.
        const bool isMain =
            garage && garage->MainRespawner && garage->MainRespawner->ObjectPrefab == vehicle->VehiclePrefab;
        Show(Links.ResetVehicleButton, isMain && garage->GarageSensor && garage->GarageSensor->CheckSpawnAvaible());
    } else {
        // Unlike a vehicle's, this button stays visible for an equipped item, since it then serves
        // to take the item off.
        Show(Links.EquipButton, equipable && !available);
        if (equipIcon) equipIcon->Sprite = equipped ? ShopIcons.Unequip : ShopIcons.Equip;
    }
    if (Links.InfoPanelManager) Links.InfoPanelManager->ShowItemInfo(item, BoughtAlredy(item));
}

// Reads currentItem and its GameItem unchecked, so the caller must have tested both, as UpdateInfo
// does. The price colour, the buy button and the two "go to" buttons depend on `enough`: for a gem
// item that costs too much, the buy button is hidden and GoToGemButton shown, while
// GoToMoneyButton stays hidden.
void ShopManager::ManageBuyPanel(bool available, bool enough) {
    const GameItem& item = *currentItem->GameItem;
    const bool inGems = item.ShopVariables.gemPrice;
    Show(Links.BuyPanel, available);
    Show(Links.watchVideoBtn, available);
    Show(Links.BuyButton, enough);
    if (Links.Price) {
        Links.Price->Value = std::to_string(ShownPrice(item));
        Links.Price->Color = enough ? ShopIcons.AvailablePriceColor : ShopIcons.NotAvailablePriceColor;
    }
    if (Links.PriceIcon) Links.PriceIcon->Sprite = inGems ? ShopIcons.Gems : ShopIcons.Money;
    Show(Links.GoToGemButton, !enough && inGems);
    Show(Links.GoToMoneyButton, !enough && !inGems);
}

void ShopManager::ShowDialogPanel(Ref<ShopDialogPanel> panel, Ref<GameItem> item) {
    if (!panel) return;
    if (Links.DialogPanelPlaceholder) {
        // Switching it off first gives the placeholder a fresh activation even if it was already
        // showing for another panel.
        Links.DialogPanelPlaceholder->SetActive(false);
        Links.DialogPanelPlaceholder->SetActive(true);
    }
    if (currDialogPanel && currDialogPanel != panel) currDialogPanel->Host().SetActive(false);
    // Recorded before UpdateDialogPanel runs, because that method works on currDialogPanel and not
    // on an argument.
    currDialogPanel = panel;
    panel->Host().SetActive(true);
    UpdateDialogPanel(item);
}

// The first linked panel that serves the item's type wins; if none does, the dialog on screen is
// left as it is.
void ShopManager::OpenDialogPanel(GameItem& item) {
    for (const Ref<ShopDialogPanel>& panel : Links.DialogPanelPrefabs) {
        if (panel && std::ranges::find(panel->DialogPanelTypes, item.Type) != panel->DialogPanelTypes.end())
            return ShowDialogPanel(panel, item);
    }
}

void ShopManager::UpdateDialogPanel(Ref<GameItem> item) {
    if (currDialogPanel) currDialogPanel->UpdatePanel(item);
}

// currDialogPanel is kept, so a later UpdateDialogPanel still reaches the hidden panel.
void ShopManager::CloseDialogPanel() {
    if (currDialogPanel) currDialogPanel->Host().SetActive(false);
    Show(Links.DialogPanelPlaceholder, false);
}

void ShopManager::OpenGemsPanel() { ShowDialogPanel(BuyGemsPanel, currentItem ? currentItem->GameItem : nullptr); }

void ShopManager::OpenCashPanel() { ShowDialogPanel(BuyCashPanel, currentItem ? currentItem->GameItem : nullptr); }

void ShopManager::JumpToMoneyCategory() {
    const ItemParameter money = BonusTypes::Money;
    Ref<ShopCategory> category;
    Ref<ShopItem> entry;
    if (!GetShopItemByType<GameItemBonus>(ItemsTypes::Money, std::span(&money, 1), category, entry) || !category ||
        !entry)
        return;
    // ChangeCategory selects the first entry of the list, so the wanted entry has to be selected
    // after it.
    ChangeCategory(*category);
    SelectItem(*entry);
}

bool ShopManager::GetShopItem(int id, Ref<ShopItem>& item, Ref<ShopCategory>& category) const {
    // What was found before must not stand for an item the shop does not list.
    item = nullptr;
    category = nullptr;
    for (const auto& [kind, categories] : ShopStuff) {
        for (const auto& [owner, entries] : categories) {
            for (const Ref<ShopItem>& entry : entries) {
                if (!entry || !entry->GameItem || entry->GameItem->ID != id) continue;
                item = entry;
                category = owner;
                return true;
            }
        }
    }
    return false;
}

// The first match ends the search, and both results stay null when there is none. `matches` is
// called just for entries of the right type, so it may rely on that type.
void ShopManager::FindShopItem(ItemsTypes itemType, const std::function<bool(GameItem&)>& matches,
                               Ref<ShopCategory>& category, Ref<ShopItem>& item) const {
    category = nullptr;
    item = nullptr;
    // Items of a kind may be listed under a category of another, so every list is searched.
    for (const auto& [kind, categories] : ShopStuff) {
        for (const auto& [owner, entries] : categories) {
            for (const Ref<ShopItem>& entry : entries) {
                if (!entry || !entry->GameItem || entry->GameItem->Type != itemType) continue;
                if (!matches(*entry->GameItem)) continue;
                category = owner;
                item = entry;
                return;
            }
        }
    }
}

void ShopManager::SortShopStuff() {
    ShopStuff.clear();
    for (const Ref<ShopCategory>& category : GetShopCategores()) {
        // A category without an item has no type to be filed under. One that has a container but
        // no list content is still filed, with an empty list.
        if (!category->GameItem || !category->Container) continue;
        std::vector<Ref<ShopItem>> entries;
        if (const Ref<Object> content = ListContent(*category->Container))
            entries = content->GetAllInChildren<ShopItem>(Inactive::Include);
        ShopStuff[category->GameItem->Type][category] = std::move(entries);
    }
}

void ShopManager::GenerateUI() {
    if (!Links.Categories || !Links.Elements || !GameItemsHierarhy) return;
    for (const Ref<Object>& holder : {Links.Categories, Links.Elements}) {
        // Counting down keeps the remaining indices valid whether or not a destroyed child leaves
        // its parent at once.
        for (int i = holder->ChildCount() - 1; i >= 0; --i) holder->Child(i).Destroy();
    }
    const auto listed = [](const GameItem& item) { return !item.ShopVariables.HideInShop; };
    for (const Ref<GameItem>& division : GameItemsHierarhy->GetAllInChildren<GameItem>(Inactive::Include)) {
        if (!division->ShopVariables.isDivision || !listed(*division)) continue;
        const std::string& name = division->Host().Name();
        Object& button = BlankCategory.Instantiate(*Links.Categories);
        button.SetName(name);
        Object& container = BlankContainer.Instantiate(*Links.Elements);
        container.SetName(name);
        const Ref<ShopCategory> category = button.Get<ShopCategory>();
        category->GameItem = *division;
        category->Container = container;
        const Ref<Object> content = container.Find(kListContent);
        for (const Ref<GameItem>& item : division->Host().GetAllInChildren<GameItem>(Inactive::Include)) {
            // Divisions are left out here because they become categories in the outer loop, not
            // entries in a list.
            if (item->ShopVariables.isDivision || !listed(*item) || !content) continue;
            Object& element = BlankElement.Instantiate(*content);
            element.SetName(item->Host().Name());
            const Ref<ShopItem> entry = element.Get<ShopItem>();
            // The item is assigned before SetUP, so the entry is set up with its item already
            // known; the category's own SetUP waits until its entries exist.
            entry->GameItem = *item;
            entry->SetUP();
        }
        category->SetUP();
    }
    Log::Info("Shop UI is generated");
}

}  // namespace Game
