#pragma once

#include <map>
#include <span>

#include "engine/base/ordered_map.h"
#include "engine/ui/sprite.h"
#include "game/core/singleton.h"
#include "game/economy/items/game_item.h"

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game {

class GameItemAbility;
class GameItemClothes;
class GameItemVehicle;
class GameItemWeapon;
class ShopCategory;
class ShopDialogPanel;
class ShopInfoPanelManager;
class ShopItem;

/// The shop's own pictures and colours.
struct ShopIcons {
    Ui::Sprite Money, Gems, Equip, Unequip;
    Ui::Sprite LockedSlotSprite;  ///< On a weapon slot that is still to be bought.
    /// The backs of list entries: idle, the open category, the selected item.
    Ui::Sprite ShopButtonOff, ShopCategoryOn, ShopItemOn;
    Color AvailablePriceColor = Colors::White, NotAvailablePriceColor = Colors::White;
};

/// The objects of the shop's screen.
struct ShopLinks {
    Ref<Object> Categories;  ///< The category buttons. Shown while the shop is open.
    Ref<Object> Elements;    ///< One list for each category.
    Ref<Game::ShopInfoPanelManager> InfoPanelManager;
    Ref<Ui::Image> PriceIcon;
    Ref<Ui::Text> Price;
    Ref<Object> BuyPanel, EquipButton, BuyButton, GoToMoneyButton, GoToGemButton, watchVideoBtn, cashCollectPanel;
    Ref<Object> DialogPanelPlaceholder;
    std::vector<Ref<ShopDialogPanel>> DialogPanelPrefabs;
    Ref<Ui::Image> Background;  ///< Covers the preview room while its camera moves.
    Ref<Object> ResetVehicleButton;
};

/// Starts the economy, keeps count of what the player owns, and buys and gives items.
class ShopManager : public Component, public Singleton<ShopManager, Lookup::Search> {
public:
    /// A new player owns these and has them on. What he takes off later stays off.
    std::vector<Ref<GameItemAbility>> StartingAbilities;
    bool ShowDebug = false;
    ShopLinks Links;
    Game::ShopIcons ShopIcons;
    /// The catalogue that `GenerateUI` lists.
    Ref<Object> GameItemsHierarhy;
    /// What `GenerateUI` makes an item's entry, a category's button and a category's list of.
    Template BlankElement, BlankCategory, BlankContainer;
    Ref<ShopDialogPanel> BuyGemsPanel, BuyCashPanel;
    Ref<ShopCategory> activeCategory;
    /// The entry that the shop's list has selected.
    Ref<ShopItem> currentItem;
    Event<> ShopOpeningEvent, ShopCloseningEvent;
    Ref<ShopDialogPanel> currDialogPanel;
    /// By kind, each category's entries in list order.
    std::map<ItemsTypes, OrderedMap<Ref<ShopCategory>, std::vector<Ref<ShopItem>>>> ShopStuff;
    /// The selectable characters' outfits, by the character's number.
    std::vector<Ref<GameItemClothes>> Skins;

    /// Only the first call counts. The hero must be set up.
    void Init();
    static bool IsOpen();
    /// The shop's screen calls these as it opens and closes.
    void Enable();
    void Disable();

    bool BoughtAlredy(const GameItem& item) const;
    bool BoughtAlredy(int id) const;
    /// How many of that item he owns. These work before `Init` too.
    int GetBIValue(int id, bool inGems);
    bool HasBIValue(int id);
    void SetBIValue(int id, int value);
    void DeleteFromBI(int id, bool fromGems);
    void SavePlayerInfo();
    /// Forgets what was owned, in memory and in storage.
    static void ClearBI(bool coinsOnly);

    bool ItemAvailableForBuy(const GameItem& item) const;
    bool ItemAvailableForEquip(const GameItem& item) const;
    bool EnoughMoneyToBuyItem(const GameItem& item) const;
    /// The price after today's sale, as the shop shows it.
    static int ShownPrice(const GameItem& item);

    /// Charges the price and gives the item; the shop checks first that it may.
    void Buy();
    void Buy(GameItem& item);
    /// Adds to what he owns, and puts it on when it goes on by itself.
    void Give(GameItem& item, bool onBuy);
    void Give();
    /// Puts the item on, or the selected one; `Equip()` takes an equipped item off again.
    void Equip(Ref<GameItem> item, bool equipOnly);
    void Equip();
    /// Offers the selected item for a rewarded advert.
    void WatchVideoAdToBuy();
    /// The advert has paid: gives the item that was offered for it, whatever is selected now.
    void GiveOffered();

    // The screen

    void ChangeCategory(ShopCategory& category);
    void SelectItem(ShopItem& item);
    Ref<ShopCategory> GetFirstCategory() const;
    static Ref<ShopItem> GetFirstItemInCategory(const ShopCategory& category);
    /// Refreshes the buy panel, the equip button and the info panel of the selected item.
    void UpdateInfo();
    /// The panel where the item's slot is chosen, if its kind has one.
    void OpenDialogPanel(GameItem& item);
    void UpdateDialogPanel(Ref<GameItem> item);
    void CloseDialogPanel();
    /// Shows one of the shop's dialog panels, drawn for the item.
    void ShowDialogPanel(Ref<ShopDialogPanel> panel, Ref<GameItem> item);
    void OpenGemsPanel();
    void OpenCashPanel();
    void JumpToMoneyCategory();
    std::vector<Ref<ShopCategory>> GetShopCategores() const;
    /// The list entry of an item and its category; both empty when the shop does not list it.
    bool GetShopItem(int id, Ref<ShopItem>& item, Ref<ShopCategory>& category) const;
    /// The first item of that kind and class that stands for the parameters, with its entry and category; all
    /// empty when there is none.
    template <class T>
    Ref<T> GetShopItemByType(ItemsTypes itemType, std::span<const ItemParameter> parametrs, Ref<ShopCategory>& category,
                             Ref<ShopItem>& item) const {
        Ref<T> found;
        FindShopItem(
            itemType,
            [&](GameItem& candidate) {
                T* typed = dynamic_cast<T*>(&candidate);
                if (!typed || !typed->SameParametrWithOther(parametrs)) return false;
                found = *typed;
                return true;
            },
            category, item);
        return found;
    }
    /// Makes the category buttons and their lists from the catalogue.
    void GenerateUI();

private:
    void OnCreate() override;
    void LoadPreviewRoom();
    void SortShopStuff();
    void ManageBuyPanel(bool available, bool enough);
    void FindShopItem(ItemsTypes itemType, const std::function<bool(GameItem&)>& matches, Ref<ShopCategory>& category,
                      Ref<ShopItem>& item) const;
    void GiveStartingAbilities();
    void LoadBI();
    void DressSelectedCharacter();
    Ref<GameItem> Selected() const;

    Ref<GameItem> offeredItem;  ///< What an advert that is being watched pays for.
    bool inited = false;
    bool loaded = false;
    bool selected = false;  ///< The preview shows the selected skin already.
};

}  // namespace Game
