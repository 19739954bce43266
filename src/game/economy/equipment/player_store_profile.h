#pragma once

#include <boost/describe/class.hpp>

#include "engine/base/ordered_map.h"
#include "game/economy/items/game_item.h"

namespace Game {

/// What the hero has on, as item IDs; 0 is an empty slot.
struct Loadout {
    static constexpr int kActiveSlots = 3;
    static constexpr int kPassiveSlots = 5;

    static constexpr auto WeaponsKeyPrefix = "WeaponSlot";
    static constexpr int fromBase = 10;

    Loadout();
    static std::string KeyFromWeaponSlot(int slot) { return WeaponsKeyPrefix + std::to_string(slot); }
    /// -1 for a key that names no slot.
    static int WeaponSlotFromKey(std::string_view key);
    /// The skin slot's key, as the loadout stores it.
    static const std::string& KeyFromSkinSlot(SkinSlot slot);
    /// Empty for a key that names no skin slot.
    static std::optional<SkinSlot> SkinSlotFromKey(std::string_view key);
    /// Each item once, in the order of the slots.
    std::vector<int> GetEquipedSkinIDs() const;

    OrderedMap<std::string, int> Weapons;
    OrderedMap<std::string, int> Skin;  ///< An item stands under the key of every slot that it covers.
    std::vector<int> ActiveSuperpowers = std::vector<int>(kActiveSlots);
    std::vector<int> PasiveSuperpowers = std::vector<int>(kPassiveSlots);
};
BOOST_DESCRIBE_STRUCT(Loadout, (), (Weapons, Skin, ActiveSuperpowers, PasiveSuperpowers))

/// Keeps the loadout between runs.
namespace PlayerStoreProfile {

Loadout& CurrentLoadout();
/// False when none was stored, so that the current one is new and empty.
bool LoadLoadout();
void SaveLoadout();
void ClearLoadout();
/// What a save of the old format holds under a weapon's name; 0 when it was not owned.
int GetOldWeapon(std::string_view key);

}  // namespace PlayerStoreProfile
}  // namespace Game
