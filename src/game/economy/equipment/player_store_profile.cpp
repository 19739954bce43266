#include "game/economy/equipment/player_store_profile.h"

#include "game/core/profile/base_profile.h"
#include "game/core/session/debug_log.h"

namespace Game {
namespace {

constexpr auto loadoutSavingKey = "Loadout";

constexpr const char* kSkinKeys[] = {
    "HeadID",          "FaceID",
    "BodyID",          "ArmsID",
    "ForearmsID",      "HandsID",
    "UpperLegsID",     "LowerLegsID",
    "FootsID",         "HatID",
    "GlassID",         "MaskID",
    "LeftBraceletID",  "RightBraceletID",
    "LeftHuckleID",    "RightHuckleID",
    "LeftPalmID",      "RightPalmID",
    "LeftToeID",       "RightToeID",
    "ExternalBodyID",  "ExternalForearmsID",
    "ExternalFootsID",
};

PerRun<Loadout> currentLoadout;

std::optional<Loadout> StoredLoadout() {
    if (!BaseProfile::HasKey(loadoutSavingKey)) return std::nullopt;
    try {
        return BaseProfile::ResolveValueWitoutDefault<Loadout>(loadoutSavingKey);
    } catch (const SerialError&) {
        return std::nullopt;
    }
}

const Serial::Stored<Loadout> kStoredLoadout("Game.Loadout");

}  // namespace

Loadout::Loadout() {
    for (const char* key : kSkinKeys) Skin[key] = 0;
}

namespace PlayerStoreProfile {

Loadout& CurrentLoadout() { return *currentLoadout; }

bool LoadLoadout() {
    const std::optional<Loadout> stored = StoredLoadout();
    if (!stored) LogDebug("Cant find saved loadout. Creating new one.");
    *currentLoadout = stored.value_or(Loadout());
    return stored.has_value();
}

void SaveLoadout() { BaseProfile::StoreValue(*currentLoadout, loadoutSavingKey); }

void ClearLoadout() { BaseProfile::ClearValue(loadoutSavingKey); }

int GetOldWeapon(std::string_view key) { return BaseProfile::ResolveValue(key, 0); }

}  // namespace PlayerStoreProfile
}  // namespace Game
