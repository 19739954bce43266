/*
 * Starts the economy's managers in a fixed order, keeps the counts of owned items and carries out
 * purchases. Counts live in two tables, one for items priced in coins and one for those priced in
 * gems, and an item's own price kind decides which table holds it. A purchase runs from `Buy`,
 * which charges, to `Give`, which updates the count, equips where fitting, saves and refreshes the
 * screen. Gifts and adverts enter at `Give` and so cost nothing. The counts must be loaded before
 * they are read or changed, which `Init` and the ID-based accessors see to.
 */
#include "game/economy/shop/shop_manager.h"

#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "game/character/abilities/player_ability_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "game/economy/characters/character_selection.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/sales_manager.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_info_panel.h"
#include "game/missions/game_event_manager.h"
#include "game/services/offers/rewarded_ads_controller.h"

namespace Game {
namespace {

// These are storage names, so changing one leaves existing saves unread. The gem table puts its
// prefix in front, as in `GemsBoughtItemsKeys`.
constexpr auto BIKeysArrayName = "BoughtItemsKeys";
constexpr auto BIValuesArrayName = "BoughtItemsValues";
constexpr auto GemsPrefix = "Gems";
constexpr auto kPreviewRoom = "ShopRoom";
/// The character whose outfit was put on last.
constexpr auto kDressedCharacterKey = "CharacterDressed";
// No character has this number, so the first start counts as a change of character.
constexpr int kNobodyDressed = -1;

/// How many of each item the player owns, by ID. It is stored as two arrays.
struct BoughtItems {
    explicit BoughtItems(const std::string& prefix)
        : keysName(prefix + BIKeysArrayName), valuesName(prefix + BIValuesArrayName) {}

    void Load() {
        const auto ids = BaseProfile::ResolveArray<int>(keysName).value_or(std::vector<int>());
        const auto counts = BaseProfile::ResolveArray<int>(valuesName).value_or(std::vector<int>());
        Counts.clear();
        // The arrays are paired by position, and a missing one reads as empty. If the lengths
        // differ, the surplus is ignored: three IDs with two counts give two entries.
        for (std::size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) Counts[ids[i]] = counts[i];
    }

    void Save() const {
        std::vector<int> ids, counts;
        // One pass fills both arrays, so that position i means the same item in each, as `Load`
        // expects.
        for (const auto& [id, count] : Counts) {
            ids.push_back(id);
            counts.push_back(count);
        }
        BaseProfile::StoreArray(ids, keysName);
        BaseProfile::StoreArray(counts, valuesName);
    }

    void Clear() {
        Counts.clear();
        // Clearing the IDs is enough, since `Load` goes no further than the shorter array. The
        // next `Save` writes both anew.
        BaseProfile::ClearArray(keysName);
    }

    OrderedMap<int, int> Counts;

private:
    std::string keysName, valuesName;
};

struct Possessions {
    BoughtItems BoughtItemsCoins{""};
    BoughtItems BoughtItemsGems{GemsPrefix};
};

PerRun<Possessions> possessions;

// Reads the tables as they stand and does not load them, so `LoadBI` must have run before.
OrderedMap<int, int>& CountsFor(const GameItem& item) {
    return (item.ShopVariables.gemPrice ? possessions->BoughtItemsGems : possessions->BoughtItemsCoins).Counts;
}

/// The price after today's sale, before it is rounded.
float SalePrice(const GameItem& item) {
    return static_cast<float>(item.ShopVariables.price) * (1 - SalesManager::GetSale(item.ID) / 100);
}

}  // namespace

// Dressing needs the loaded counts and the equipment manager that `Init` sets up, so it comes
// second. It runs even when `Init` was called earlier and returns at once.
void ShopManager::OnCreate() {
    Init();
    DressSelectedCharacter();
}

void ShopManager::Init() {
    if (std::exchange(inited, true)) return;
    ReplaceInstance();
    LoadPreviewRoom();
    ItemsManager::Instance()->Init();
    // The equipment manager's `Init` returns false when the player starts for the first time.
    const bool isFirstStart = !StuffManager::Instance()->Init();
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
    if (Links.InfoPanelManager) Links.InfoPanelManager->Init();
    // The accessors may have loaded the counts before `Init`; resetting the flag makes the next
    // call read them from storage again.
    loaded = false;
    LoadBI();
    // Before the day's sales are drawn, which pass over what he owns: a power that he is given at the first start
    // must not go on sale a moment before he gets it.
    if (isFirstStart) GiveStartingAbilities();
    if (const Ref<SalesManager> sales = SalesManager::Instance()) sales->Init();
    if (const Ref<DailyBonusesManager> bonuses = DailyBonusesManager::InstanceIfAny()) bonuses->Init();
    SortShopStuff();
}

/// The room comes into its own scene beside the city, a slice a frame.
void ShopManager::LoadPreviewRoom() {
    if (Scenes::IsDefined(kPreviewRoom) && !Scenes::Named(kPreviewRoom))
        Scenes::LoadAsync(kPreviewRoom, LoadMode::Additive);
}

/// A character chosen in the menu wears its outfit, even one owned from an earlier choice. Until the choice changes
/// again, what he puts on in the shop stays on.
void ShopManager::DressSelectedCharacter() {
    if (Skins.empty()) return;
    // The number is used as an index without a check, so it must lie below the size that is passed
    // in.
    const int chosen = CharacterSelection::SelectedCharacter(static_cast<int>(Skins.size()));
    const Ref<GameItemClothes> outfit = Skins[chosen];
    if (!outfit) return;
    const bool changed = Storage::GetInt(kDressedCharacterKey, kNobodyDressed) != chosen;
    // An outfit not yet owned is given as if bought, which lets `Give` put it on. An owned one is
    // put on only if the choice changed: going from character 1 to 2 dresses him, while the next
    // start with 2 leaves his clothes alone.
    if (!BoughtAlredy(*outfit)) {
        Give(*outfit, true);
    } else if (changed && !StuffManager::Instance()->AlredyEquiped(*outfit)) {
        Equip(outfit, true);
    }
    Storage::SetInt(kDressedCharacterKey, chosen);
}

bool ShopManager::IsOpen() {
    const Ref<ShopManager> shop = InstanceIfAny();
    return shop && shop->Links.Categories && shop->Links.Categories->IsActive();
}

void ShopManager::Enable() {
    ShopOpeningEvent();
    if (const Ref<ShopCategory> first = GetFirstCategory()) ChangeCategory(*first);
}

void ShopManager::Disable() { ShopCloseningEvent(); }

void ShopManager::LoadBI() {
    // The flag lets every accessor call this cheaply. Without the load, a change made early would
    // save a nearly empty table over the stored one.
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

// Looks in the coin table only; an item priced in gems is not found here.
bool ShopManager::HasBIValue(int id) {
    LoadBI();
    return possessions->BoughtItemsCoins.Counts.contains(id);
}

void ShopManager::SetBIValue(int id, int value) {
    LoadBI();
    // An entry means ownership whatever its number, so a value of 0 still counts as bought.
    // `DeleteFromBI` is what ends ownership.
    possessions->BoughtItemsCoins.Counts[id] = value;
    SavePlayerInfo();
}

void ShopManager::DeleteFromBI(int id, bool fromGems) {
    LoadBI();
    (fromGems ? possessions->BoughtItemsGems : possessions->BoughtItemsCoins).Counts.erase(id);
    SavePlayerInfo();
}

void ShopManager::GiveStartingAbilities() {
    int active = 0, passive = 0;
    for (const Ref<GameItemAbility>& ability : StartingAbilities) {
        Give(*ability, false);
        // Active and passive powers are numbered apart: active, passive, active go to active slot
        // 0, passive slot 0 and active slot 1. The list must hold no null entries.
        PlayerAbilityManager::AddAbility(*ability, ability->IsActive ? active++ : passive++);
    }
}

bool ShopManager::BoughtAlredy(const GameItem& item) const { return CountsFor(item).contains(item.ID); }

bool ShopManager::BoughtAlredy(int id) const {
    const Ref<GameItem> item = ItemsManager::Instance()->GetItem(id);
    return item && BoughtAlredy(*item);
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

bool ShopManager::ItemAvailableForBuy(const GameItem& item) const {
    const ShopVariables& shop = item.ShopVariables;
    if (BoughtAlredy(item)) {
        // A limit of 0 means no limit, and a limit of 1 means that an owned item is not sold
        // again. The level demands below apply only to the first purchase.
        if (shop.MaxAmount == 0) return item.CanBeBought();
        if (shop.MaxAmount < 2) return false;
        // The sum is made in 64 bits, so a large count plus a stack cannot overflow.
        const std::int64_t afterPurchase = std::int64_t{CountsFor(item).at(item.ID)} + shop.PerStackAmount;
        return afterPurchase < shop.MaxAmount && item.CanBeBought();
    }
    if (shop.playerLvl > PlayerInfoManager::Level() || shop.VipLvl > PlayerInfoManager::VipLevel()) return false;
    return item.CanBeBought();
}

bool ShopManager::ItemAvailableForEquip(const GameItem& item) const {
    // Items that equip instantly are left out because `Give` has put them on already.
    return BoughtAlredy(item) && !item.ShopVariables.InstantEquip && item.CanBeEquiped();
}

// The cast drops the fraction: 99 with 20 percent off comes to 79.2 and is shown as 79. `Buy` and
// `EnoughMoneyToBuyItem` use this same figure, so a purse holding exactly the shown price is
// enough.
int ShopManager::ShownPrice(const GameItem& item) { return static_cast<int>(SalePrice(item)); }

bool ShopManager::EnoughMoneyToBuyItem(const GameItem& item) const {
    const int purse = item.ShopVariables.gemPrice ? PlayerInfoManager::Gems() : PlayerInfoManager::Money();
    return ShownPrice(item) <= purse;
}

Ref<GameItem> ShopManager::Selected() const {
    // Throws instead of returning null, so the actions on the selected item need no check but must
    // not be called without a selection.
    if (!currentItem || !currentItem->GameItem) throw std::logic_error("The shop has no item selected");
    return currentItem->GameItem;
}

void ShopManager::Buy() { Buy(*Selected()); }

// Checks neither the purse nor the limits; the caller must have asked `EnoughMoneyToBuyItem` and
// `ItemAvailableForBuy` first.
void ShopManager::Buy(GameItem& item) {
    if (ShowDebug) Log::Info("try buy item {}", item.Host().Name());
    // The charge is the price the shop showed and checked, never a coin more.
    const int charge = ShownPrice(item);
    if (item.ShopVariables.gemPrice) {
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() - charge);
    } else {
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - charge);
        PlayerInfoManager::Instance()->AddSpendMoney(-charge);
    }
    // The event goes out before `Give`, so its listeners still find the counts from before this
    // purchase.
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny()) {
        hub->Event->GetShopEvent();
        hub->Event->BuyItemEvent(&item);
    }
    Give(item, true);
}

void ShopManager::Give(GameItem& item, bool onBuy) {
    OrderedMap<int, int>& counts = CountsFor(item);
    if (BoughtAlredy(item)) {
        // A single item that is already owned ends here, with no `OnBuy`, save or refresh.
        if (item.ShopVariables.MaxAmount == 1) return;
        // Each purchase adds a whole stack: 60 owned and a stack of 30 make 90.
        counts[item.ID] += item.ShopVariables.PerStackAmount;
    } else {
        counts[item.ID] = item.ShopVariables.PerStackAmount;
    }
    const Ref<StuffManager> stuff = StuffManager::Instance();
    if (item.ShopVariables.InstantEquip || (onBuy && stuff && stuff->CanEquipInstantly(item, onBuy)))
        Equip(&item, true);
    item.OnBuy();
    // Saving after `OnBuy` also stores any change that it makes to the counts.
    SavePlayerInfo();
    // Its entry in the list no longer offers the day's sale once he owns all that he may.
    Ref<ShopItem> entry;
    Ref<ShopCategory> category;
    if (GetShopItem(item.ID, entry, category) && entry) entry->ShowPrice();
    UpdateInfo();
}

void ShopManager::Give() { Give(*Selected(), true); }

void ShopManager::Equip(Ref<GameItem> item, bool equipOnly) {
    // A null item stands for the selected one. `equipOnly` keeps an item that is already on from
    // being taken off.
    StuffManager::Instance()->EquipItem(item ? item : Selected(), equipOnly);
    UpdateInfo();
}

void ShopManager::Equip() { Equip(nullptr, false); }

void ShopManager::WatchVideoAdToBuy() {
    const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny();
    if (!adverts) return;
    // The item is remembered now because the selection can change while the advert runs.
    offeredItem = Selected();
    GlobalContants->shopItem = true;
    adverts->ShowRewarded();
}

void ShopManager::GiveOffered() {
    // The offer is cleared as it is taken, so a second call gives nothing until another item is
    // offered.
    if (const Ref<GameItem> item = std::exchange(offeredItem, nullptr)) Give(*item, true);
}

}  // namespace Game
