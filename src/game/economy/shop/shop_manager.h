#pragma once

#include "engine/ui/sprite.h"
#include "game/core/singleton.h"

namespace Game {

class GameItem;
class GameItemAbility;
class GameItemClothes;

/// The shop's own marks.
struct ShopIcons {
    Ui::Sprite LockedSlotSprite;  ///< On a weapon slot that is still to be bought.
};

/// The objects of the shop's screen that the rest of the game asks about.
struct ShopLinks {
    Ref<Object> Categories;  ///< Shown while the shop is open.
};

/// Starts the economy, keeps count of what the player owns, and buys and gives items.
class ShopManager : public Component, public Singleton<ShopManager, Lookup::Search> {
public:
    /// A new player owns these and has them on. What he takes off later stays off.
    std::vector<Ref<GameItemAbility>> StartingAbilities;
    bool ShowDebug = false;
    ShopLinks Links;
    Game::ShopIcons ShopIcons;
    /// The selectable characters' outfits, by the character's number.
    std::vector<Ref<GameItemClothes>> Skins;
    /// The item that the shop's list has selected.
    Ref<GameItem> currentItem;
    Event<> ShopOpeningEvent, ShopCloseningEvent;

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

private:
    void OnCreate() override;
    void GiveStartingAbilities();
    void LoadBI();
    void DressSelectedCharacter();
    Ref<GameItem> Selected() const;

    Ref<GameItem> offeredItem;  ///< What an advert that is being watched pays for.
    bool inited = false;
    bool loaded = false;
};

}  // namespace Game
