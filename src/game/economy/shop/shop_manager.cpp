#include "game/economy/shop/shop_manager.h"

#include "game/character/abilities/player_ability_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/equipment/player_store_profile.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"

namespace Game {
namespace {

/// How many of each item the player owns, by ID. It is stored as two arrays.
struct BoughtItems {
    explicit BoughtItems(const std::string& prefix)
        : keysName(prefix + "BoughtItemsKeys"), valuesName(prefix + "BoughtItemsValues") {}

    void Load() {
        const auto ids = BaseProfile::ResolveArray<int>(keysName).value_or(std::vector<int>());
        const auto counts = BaseProfile::ResolveArray<int>(valuesName).value_or(std::vector<int>());
        Counts.clear();
        for (std::size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) Counts[ids[i]] = counts[i];
    }

    void Save() const {
        std::vector<int> ids, counts;
        for (const auto& [id, count] : Counts) {
            ids.push_back(id);
            counts.push_back(count);
        }
        BaseProfile::StoreArray(ids, keysName);
        BaseProfile::StoreArray(counts, valuesName);
    }

    void Clear() {
        Counts.clear();
        BaseProfile::ClearArray(keysName);
    }

    OrderedMap<int, int> Counts;

private:
    std::string keysName, valuesName;
};

struct Possessions {
    BoughtItems BoughtItemsCoins{""};
    BoughtItems BoughtItemsGems{"Gems"};
};

PerRun<Possessions> possessions;

OrderedMap<int, int>& CountsFor(const GameItem& item) {
    return (item.ShopVariables.gemPrice ? possessions->BoughtItemsGems : possessions->BoughtItemsCoins).Counts;
}

}  // namespace

void ShopManager::Init() {
    if (std::exchange(inited, true)) return;
    ReplaceInstance();
    ItemsManager::Instance()->Init();
    const bool isFirstStart = !PlayerStoreProfile::LoadLoadout();
    // TODO(economy): equip the stored loadout's weapons.
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
    LoadBI();
    if (isFirstStart) GiveStartingAbilities();
}

void ShopManager::LoadBI() {
    if (std::exchange(loaded, true)) return;
    possessions->BoughtItemsCoins.Load();
    possessions->BoughtItemsGems.Load();
}

int ShopManager::GetBIValue(int id, bool inGems) {
    LoadBI();
    const auto& counts = (inGems ? possessions->BoughtItemsGems : possessions->BoughtItemsCoins).Counts;
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

bool ShopManager::HasBIValue(int id) {
    LoadBI();
    return possessions->BoughtItemsCoins.Counts.contains(id);
}

void ShopManager::SetBIValue(int id, int value) {
    LoadBI();
    possessions->BoughtItemsCoins.Counts[id] = value;
    SavePlayerInfo();
}

void ShopManager::GiveStartingAbilities() {
    int active = 0, passive = 0;
    for (const Ref<GameItemAbility>& ability : StartingAbilities) {
        Give(*ability);
        PlayerAbilityManager::AddAbility(*ability, ability->IsActive ? active++ : passive++);
    }
}

bool ShopManager::BoughtAlredy(const GameItem& item) const { return CountsFor(item).contains(item.ID); }

void ShopManager::Give(GameItem& item) {
    if (BoughtAlredy(item) && item.ShopVariables.MaxAmount == 1) return;
    CountsFor(item)[item.ID] += item.ShopVariables.PerStackAmount;
    item.OnBuy();
    SavePlayerInfo();
}

bool ShopManager::ItemAvailableForBuy(const GameItem& item) {
    const Game::ShopVariables& shop = item.ShopVariables;
    if (BoughtAlredy(item)) {
        if (shop.MaxAmount == 0) return true;
        // A purchase that would reach the cap exactly is refused too.
        return shop.MaxAmount >= 2 && GetBIValue(item.ID, shop.gemPrice) + shop.PerStackAmount < shop.MaxAmount;
    }
    return shop.playerLvl <= PlayerInfoManager::Level() && shop.VipLvl <= PlayerInfoManager::VipLevel();
}

bool ShopManager::EnoughMoneyToBuyItem(const GameItem& item) const {
    const int owned = item.ShopVariables.gemPrice ? PlayerInfoManager::Gems() : PlayerInfoManager::Money();
    return item.ShopVariables.price <= owned;
}

void ShopManager::Buy(GameItem& item) {
    if (ShowDebug) Log::Info("try buy item {0}", item.Host().Name());
    // TODO(economy): the day's sale lowers the charge.
    const int charge = item.ShopVariables.price;
    if (item.ShopVariables.gemPrice) {
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() - charge);
    } else {
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - charge);
        PlayerInfoManager::Instance()->AddSpendMoney(-charge);
    }
    // TODO(missions): the shop event and the item-bought event go to the game event hub.
    Give(item);
}

void ShopManager::SavePlayerInfo() {
    if (ShowDebug) Log::Info("Saving player info");
    possessions->BoughtItemsCoins.Save();
    possessions->BoughtItemsGems.Save();
}

void ShopManager::ClearBI(bool coinsOnly) {
    possessions->BoughtItemsCoins.Clear();
    if (!coinsOnly) possessions->BoughtItemsGems.Clear();
}

}  // namespace Game
