/*
 * Keeps a map from item ID to discount, which GetSale reads. Init loads the time of the last draw,
 * and RefreshSales then either draws a new set or reloads the saved one. The set and its day are
 * both stored in the profile, so a restart on the same day brings back the same sales. The day is
 * checked during Init alone.
 */
#include "game/economy/shop/sales_manager.h"

#include "engine/device/calendar.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/time_manager.h"
#include "game/economy/items/game_item.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"

namespace Game {
namespace {

constexpr auto lastSalesUpdateKey = "SalesUpdateTime";
constexpr auto currentSalesKey = "CurrentSales";

using Sales = OrderedMap<int, int>;
PerRun<Sales> currentSales;

std::int64_t TodaysMidnight() { return Calendar::ToFileTime(Calendar::LocalMidnight(Calendar::Today())); }

// Refuses items that are bought, hidden, free or mere divisions, and those already drawn.
bool CanGoOnSale(const GameItem& item) {
    const ShopVariables& shop = item.ShopVariables;
    return !ShopManager::Instance()->BoughtAlredy(item) && !shop.isDivision && !shop.HideInShop && shop.price != 0 &&
           !currentSales->contains(item.ID);
}

}  // namespace

float SalesManager::GetSale(int id) {
    const auto found = currentSales->find(id);
    // An item missing from the map has no discount, so callers need no separate check.
    return found == currentSales->end() ? 0 : static_cast<float>(found->second);
}

void SalesManager::Init() {
    if (inited) return;
    lastSalesUpdateTime = BaseProfile::ResolveValue<std::int64_t>(lastSalesUpdateKey, 0);
    if (lastSalesUpdateTime == 0) BaseProfile::StoreValue(TodaysMidnight(), lastSalesUpdateKey);
    RefreshSales();
    inited = true;
}

void SalesManager::RefreshSales() {
    if (TimeManager::AnotherDay(lastSalesUpdateTime)) {
        DrawSales();
    } else {
        *currentSales = BaseProfile::ResolveValueWitoutDefault<Sales>(currentSalesKey).value_or(Sales());
    }
    if (!DebugLog) return;
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    for (const auto& [id, percent] : *currentSales) {
        // A saved sale may name an item that the catalogue does not return; it is logged with an
        // empty name.
        const Ref<GameItem> item = catalogue->GetItem(id);
        Log::Info("{} sale for item {}", percent, item ? item->ShopVariables.Name : "");
    }
}

void SalesManager::DrawSales() {
    currentSales->clear();
    std::vector<Ref<GameItem>> items;
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) items.push_back(item);
    // The first registered item never goes on sale. Drawing stops early once nothing more qualifies.
    std::vector<Ref<GameItem>> candidates;
    for (std::size_t i = 1; i < items.size(); ++i) candidates.push_back(items[i]);
    // Without discount values there is nothing to pick from, so no sale is drawn.
    while (std::ssize(*currentSales) < SalesCount && !SalesValues.empty()) {
        // Filtered anew on every pass: the item just drawn is now in the map and drops out, so
        // none is drawn twice and the loop ends at the latest when the candidates run out.
        std::erase_if(candidates, [](const Ref<GameItem>& item) { return !item || !CanGoOnSale(*item); });
        if (candidates.empty()) break;
        const Ref<GameItem> item = candidates[Dice().Range(0, static_cast<int>(candidates.size()))];
        (*currentSales)[item->ID] = Dice().Pick(SalesValues);
    }
    BaseProfile::StoreValue(*currentSales, currentSalesKey);
    // Midnight, not the present moment, marks the day of the draw.
    lastSalesUpdateTime = TodaysMidnight();
    BaseProfile::StoreValue(lastSalesUpdateTime, lastSalesUpdateKey);
}

}  // namespace Game
