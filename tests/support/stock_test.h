#pragma once

#include <type_traits>
#include <vector>

#include "game/economy/items/game_item.h"
#include "game/economy/items/items_manager.h"
#include "support/scene_test.h"

namespace Testing {

/// A scene whose test puts its own items in the catalogue. The fixture spawns the `ItemsManager` itself, in the order
/// its other managers need.
class StockTest : public SceneTest {
protected:
    /// An item built whole and listed; `setUp` fills in the rest before any hook runs.
    template <class Item = Game::GameItem>
    Item& Stock(int id, const std::function<void(Item&)>& setUp = {}) {
        Item& item = Spawn<Item>([&](Item& made) {
            made.ID = id;
            if (setUp) setUp(made);
        });
        // Listed by hand: the catalogue is built before the items of a test exist.
        Game::ItemsManager::Instance()->AddItem(item);
        return item;
    }
    /// An item for sale on these terms.
    template <class Item = Game::GameItem>
    Item& Stock(int id, Game::ItemsTypes type, const Game::ShopVariables& shop) {
        return Stock<Item>(id, [&](Item& made) {
            made.Type = type;
            made.ShopVariables = shop;
        });
    }
    /// An item of a kind; one worn on the body takes these slots.
    template <class Item>
    Item& Stock(int id, Game::ItemsTypes type, const std::vector<Game::SkinSlot>& slots = {}) {
        return Stock<Item>(id, [&](Item& made) {
            made.Type = type;
            if constexpr (std::is_base_of_v<Game::GameItemSkin, Item>) made.OccupiedSlots = slots;
        });
    }
};

}  // namespace Testing
