#pragma once

#include "game/combat/weapons/weapon.h"

namespace Game {

class GameItem;

struct WeaponSlot {
    bool Available() const;

    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::None;
    Template WeaponPrefab;
    Ref<Weapon> WeaponInstance;
    Ref<Object> Placeholder;    ///< Where on the body the instance sits.
    Ref<GameItem> BuyToUnlock;  ///< Empty for a slot that is always open.
};

/// Someone's weapon slots. The first of type `None` holds the fists.
struct WeaponSet {
    static constexpr int kNoSlot = -1;

    bool HasSlot(int index) const { return index >= 0 && index < std::ssize(Slots); }
    int FirstSlotOfType(WeaponSlotTypes type) const;
    /// Null when there is none.
    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes type);
    Template WeaponInSlot(int index) const { return HasSlot(index) ? Slots[index].WeaponPrefab : Template(); }
    bool SlotIsEmpty(int index) const { return !WeaponInSlot(index); }
    /// The first that is open and empty, and of that type or universal.
    int GetEmptySlotOfTypeInt(WeaponSlotTypes type) const;

    std::vector<WeaponSlot> Slots;
    bool Locked = false;  ///< No slot may change.
};

}  // namespace Game
