#pragma once

#include "engine/ui/sprite.h"
#include "game/core/singleton.h"

namespace Game {

class GameItem;
class GameItemAbility;

/// The shop's own marks.
struct ShopIcons {
    Ui::Sprite LockedSlotSprite;  ///< On a weapon slot that is still to be bought.
};

/// Starts the economy, and keeps count of what the player owns.
class ShopManager : public Component, public Singleton<ShopManager, Lookup::Search> {
public:
    /// A new player owns these and has them on. What he takes off later stays off.
    std::vector<Ref<GameItemAbility>> StartingAbilities;
    bool ShowDebug = false;
    Game::ShopIcons ShopIcons;

    /// Only the first call counts. The hero must be set up.
    void Init();

    bool BoughtAlredy(const GameItem& item) const;
    void Give(GameItem& item);
    /// Whether he may buy it now: not owned up to its cap, and his level and VIP level are high enough.
    bool ItemAvailableForBuy(const GameItem& item);
    /// Whether he has the price, in money or in gems.
    bool EnoughMoneyToBuyItem(const GameItem& item) const;
    /// Charges the price and gives the item. It checks neither availability nor funds.
    void Buy(GameItem& item);
    /// How many of that item he owns. These work before `Init` too.
    int GetBIValue(int id, bool inGems);
    bool HasBIValue(int id);
    void SetBIValue(int id, int value);
    void SavePlayerInfo();
    static void ClearBI(bool coinsOnly);

    // TODO(economy): buying the selected item, sales, equipping what is given, the selected character's outfit and the
    // shop's screens.

private:
    void OnCreate() override { Init(); }
    void GiveStartingAbilities();
    void LoadBI();

    bool inited = false;
    bool loaded = false;
};

}  // namespace Game
