/*
 * Holds the current loadout in memory and moves it to and from the profile under one key. Changes
 * made through `CurrentLoadout` last beyond the run only after `SaveLoadout`. One table ties each
 * skin slot to its text key, and the constructor and both lookups read it, so a new slot needs its
 * entry there.
 */
#include "game/economy/equipment/player_store_profile.h"

#include <charconv>

#include "game/core/profile/base_profile.h"

namespace Game {
namespace {

constexpr auto loadoutSavingKey = "Loadout";

using enum SkinSlot;

struct SkinKey {
    std::string Key;
    SkinSlot Slot;
};

/// In the order that a new loadout lists them.
const SkinKey kSkinKeys[] = {
    {"HeadID", Head},
    {"FaceID", Face},
    {"BodyID", Body},
    {"ArmsID", Arms},
    {"ForearmsID", Forearms},
    {"HandsID", Hands},
    {"UpperLegsID", Thighs},
    {"LowerLegsID", Shins},
    {"FootsID", Foots},
    {"HatID", Hat},
    {"GlassID", Glass},
    {"MaskID", Mask},
    {"LeftBraceletID", LeftBracelet},
    {"RightBraceletID", RightBracelet},
    {"LeftHuckleID", LeftHuckle},
    {"RightHuckleID", RightHuckle},
    {"LeftPalmID", LeftPalm},
    {"RightPalmID", RightPalm},
    {"LeftToeID", LeftToe},
    {"RightToeID", RightToe},
    {"ExternalBodyID", ExternalBody},
    {"ExternalForearmsID", ExternalForearms},
    {"ExternalFootsID", ExternalFoots},
};

PerRun<Loadout> currentLoadout;

std::optional<Loadout> StoredLoadout() {
    if (!BaseProfile::HasKey(loadoutSavingKey)) return std::nullopt;
    return BaseProfile::ResolveValueWitoutDefault<Loadout>(loadoutSavingKey);
}

const Serial::Stored<Loadout> kStoredLoadout("Game.Loadout");

}  // namespace

Loadout::Loadout() {
    // Gives every key in the table an entry, so an empty slot holds `kNoItem` rather than being
    // absent.
    for (const SkinKey& entry : kSkinKeys) Skin[entry.Key] = GameItem::kNoItem;
}

int Loadout::WeaponSlotFromKey(std::string_view key) {
    const std::string_view prefix = WeaponsKeyPrefix;
    if (!key.starts_with(prefix)) return -1;
    const std::string_view digits = key.substr(prefix.size());
    int slot = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot, fromBase);
    // The whole rest of the key must be a number: a bare prefix, trailing characters or a value
    // too large for an int give -1.
    return error == std::errc() && end == digits.data() + digits.size() ? slot : -1;
}

const std::string& Loadout::KeyFromSkinSlot(SkinSlot slot) {
    const auto found = std::ranges::find(kSkinKeys, slot, &SkinKey::Slot);
    // A slot missing from the table is an error here, whereas an unknown key in `SkinSlotFromKey`
    // just gives an empty result.
    if (found == std::end(kSkinKeys)) throw std::invalid_argument("No such skin slot");
    return found->Key;
}

std::optional<SkinSlot> Loadout::SkinSlotFromKey(std::string_view key) {
    const auto found = std::ranges::find(kSkinKeys, key, &SkinKey::Key);
    return found == std::end(kSkinKeys) ? std::nullopt : std::optional(found->Slot);
}

std::vector<int> Loadout::GetEquipedSkinIDs() const {
    std::vector<int> ids;
    for (const auto& [key, id] : Skin) {
        // An item that fills several slots is listed once: 12 on both palms gives a single 12.
        if (id != GameItem::kNoItem && !std::ranges::count(ids, id)) ids.push_back(id);
    }
    return ids;
}

namespace PlayerStoreProfile {

Loadout& CurrentLoadout() { return *currentLoadout; }

bool LoadLoadout() {
    // Replaces the whole loadout in memory, so unsaved changes are lost. False means that a fresh,
    // empty one was put in place.
    const std::optional<Loadout> stored = StoredLoadout();
    if (!stored) Log::Warning("Cant find saved loadout. Creating new one.");
    *currentLoadout = stored.value_or(Loadout());
    return stored.has_value();
}

void SaveLoadout() { BaseProfile::StoreValue(*currentLoadout, loadoutSavingKey); }

// Removes the stored copy alone; the loadout in memory stays, and a later `SaveLoadout` writes it
// back.
void ClearLoadout() { BaseProfile::ClearValue(loadoutSavingKey); }

int GetOldWeapon(std::string_view key) { return BaseProfile::ResolveValue(key, 0); }

}  // namespace PlayerStoreProfile
}  // namespace Game
