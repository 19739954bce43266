#pragma once

#include "engine/base/ordered_map.h"
#include "game/core/singleton.h"

namespace Game {

class GameItem;

/// The catalogue: knows every item below it by its ID.
class ItemsManager : public Component, public Singleton<ItemsManager, Lookup::Search> {
public:
    bool ShowDebug = false;

    /// Only the first call counts.
    void Init();
    /// Empty when no item has that ID.
    Ref<GameItem> GetItem(int id) const;
    /// An item whose ID is taken gets a generated one.
    bool AddItem(GameItem& item);
    /// Good for this run only.
    static int GenerateID(const GameItem& item);
    OrderedMap<int, Ref<GameItem>>& Items() { return items; }

private:
    void OnCreate() override { ReplaceInstance(); }

    OrderedMap<int, Ref<GameItem>> items;
    bool inited = false;
};

}  // namespace Game
