/*
 * Filters the item catalogue in a single pass, keeping its order.
 */
#include "support/shop_items.h"

#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"

namespace Testing {

using namespace Game;

std::vector<GameItem*> ThingsForCash() {
    std::vector<GameItem*> things;
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
        // The null test must come first, as the others read through the item. Any gem price rules
        // it out.
        if (!item || item->ShopVariables.gemPrice || item->ShopVariables.MaxAmount != 1) continue;
        if (ShopManager::ShownPrice(*item) <= 0) continue;
        things.push_back(item.Get());
    }
    return things;
}

}  // namespace Testing
