#include "game/combat/weapons/weapon_set.h"

#include "game/economy/items/game_item.h"
#include "game/economy/shop/shop_manager.h"

namespace Game {
namespace {

int FirstIndex(const std::vector<WeaponSlot>& slots, const auto& suits) {
    const auto found = std::ranges::find_if(slots, suits);
    return found == slots.end() ? WeaponSet::kNoSlot : static_cast<int>(found - slots.begin());
}

}  // namespace

bool WeaponSlot::Available() const { return !BuyToUnlock || ShopManager::Instance()->BoughtAlredy(*BuyToUnlock); }

int WeaponSet::FirstSlotOfType(WeaponSlotTypes type) const {
    return FirstIndex(Slots, [&](const WeaponSlot& slot) { return slot.WeaponSlotType == type; });
}

WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes type) {
    const int index = FirstSlotOfType(type);
    return index == kNoSlot ? nullptr : &Slots[index];
}

int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes type) const {
    return FirstIndex(Slots, [&](const WeaponSlot& slot) {
        const bool fits = slot.WeaponSlotType == type || slot.WeaponSlotType == WeaponSlotTypes::Universal;
        return fits && slot.Available() && !slot.WeaponPrefab;
    });
}

}  // namespace Game
