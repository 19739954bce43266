#pragma once

#include "game/core/singleton.h"

namespace Game {

class GameItem;
class GameItemAbility;

/// Starts the economy, and keeps count of what the player owns.
class ShopManager : public Component, public Singleton<ShopManager, Lookup::Search> {
public:
    /// A new player owns these and has them on. What he takes off later stays off.
    std::vector<Ref<GameItemAbility>> StartingAbilities;
    bool ShowDebug = false;

    /// Only the first call counts. The hero must be set up.
    void Init();

    bool BoughtAlredy(const GameItem& item) const;
    void Give(GameItem& item);
    /// How many of that item he owns. These work before `Init` too.
    int GetBIValue(int id, bool inGems);
    bool HasBIValue(int id);
    void SetBIValue(int id, int value);
    void SavePlayerInfo();
    static void ClearBI(bool coinsOnly);

    // TODO(economy): buying, sales, equipping what is given, the selected character's outfit and the shop's screens.

private:
    void OnCreate() override { Init(); }
    void GiveStartingAbilities();
    void LoadBI();

    bool inited = false;
    bool loaded = false;
};

}  // namespace Game
