/*
 * Builds the catalogue from the items found under the host and looks them up by ID. Init adds each
 * item before initialising it, so any change of ID happens before the item's own Init runs.
 */
#include "game/economy/items/items_manager.h"

#include "game/economy/items/game_item.h"

namespace Game {

void ItemsManager::Init() {
    if (std::exchange(inited, true)) return;
    ReplaceInstance();
    for (const Ref<GameItem>& item : Host().GetAllInChildren<GameItem>()) {
        AddItem(*item);
        item->Init();
    }
}

bool ItemsManager::AddItem(GameItem& item) {
    const std::string& name = item.ShopVariables.Name;
    // A clash changes the ID on the item itself. The second check catches a generated ID that is
    // taken as well, in which case the earlier entry stays and the new item is left out.
    if (items.contains(item.ID)) {
        if (ShowDebug) Log::Warning("{} - предмет с таким ID уже сеществует. Пытаюсь переполучить ID.", name);
        item.ID = GenerateID(item);
    }
    if (items.contains(item.ID)) {
        if (ShowDebug) Log::Error("{} не добавлен. Предмет с таким ID уже сеществует.", name);
        return false;
    }
    items[item.ID] = item;
    if (ShowDebug) Log::Info("{} Added item name : {}", item.ID, item.Host().Name());
    return true;
}

int ItemsManager::GenerateID(const GameItem& item) { return static_cast<int>(Ref(&item.Host()).Id()); }

Ref<GameItem> ItemsManager::GetItem(int id) const {
    if (ShowDebug) {
        for (const auto& [key, item] : items)
            Log::Info("{} {} {}", key, item ? item->ShopVariables.Name : "", item ? "False" : "True");
    }
    const auto found = items.find(id);
    return found == items.end() ? nullptr : found->second;
}

}  // namespace Game
