/*
 * Logs the size and entries of the catalogue, or empties it. Both work on the very map that
 * ItemsManager searches, so after clearing, GetItem finds nothing until items are added again.
 */
#include "game/economy/items/test_item_system.h"

#include "game/economy/items/game_item.h"
#include "game/economy/items/items_manager.h"

namespace Game {

void TestItemSystem::ShowAllItems() {
    const auto& items = ItemsManager::Instance()->Items();
    Log::Info("{}", items.size());
    for (const auto& [id, item] : items) Log::Info("name {0} ID {1}", item->ShopVariables.Name, id);
}

void TestItemSystem::ClearAllItems() {
    ItemsManager::Instance()->Items().clear();
    Log::Info("{}", ItemsManager::Instance()->Items().size());
}

}  // namespace Game
