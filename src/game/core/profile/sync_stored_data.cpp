#include "game/core/profile/sync_stored_data.h"

#include <charconv>

#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "game/combat/weapon_name_list.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/equipment/player_store_profile.h"

namespace Game {
namespace {

constexpr int kMoneyPerOldWeapon = 3000;
constexpr float kPanelSeconds = 5;

int Exchanged(std::int64_t amount, float rate) {
    return static_cast<int>(Clamp(rate * static_cast<float>(amount), 0, PlayerInfoManager::MoneyMaxValue));
}

/// A save's version is a whole number in decimal; anything else is a damaged entry.
std::optional<std::int64_t> VersionNumber(std::string_view text) {
    std::int64_t number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < 0) return std::nullopt;
    return number;
}

}  // namespace

void SyncStoredData::ClearAllPrefs() { BaseProfile::ClearBaseProfileWithoutSystemSettings(); }

void SyncStoredData::OnStart() {
    if (!work) return;
    if (UserHaventActualVersionKey()) {
        if (HaveDataForSave()) {
            ClearAllPrefs();
            UpdateData();
        }
        // Also for a new player, whose first progress would otherwise pass for an old save.
        Storage::SetText(VersionKeyHesh, VersionKey);
    }
    CallAfter(kPanelSeconds, &SyncStoredData::DisablePanel);
}

bool SyncStoredData::UserHaventActualVersionKey() {
    if (!Storage::Has(VersionKeyHesh)) return true;
    const std::string saved = Storage::GetText(VersionKeyHesh);
    const std::optional<std::int64_t> version = VersionNumber(saved), current = VersionNumber(VersionKey);
    // Only a save that says it is older is converted: one whose version cannot be read has been seen by this game
    // before, or by a newer one, and resetting it would lose its progress.
    if (saved != VersionKey && version && (!current || *version < *current)) return true;
    if (!version) {
        Storage::ReportDamage(VersionKeyHesh,
                              fmt::format("The saved value {} is not a version ({}); it is taken for the "
                                          "current one",
                                          VersionKeyHesh, Storage::Quote(saved)));
        Storage::SetText(VersionKeyHesh, VersionKey);
    }
    debug->Value = "User already have version actual key";
    return false;
}

bool SyncStoredData::HaveDataForSave() {
    currentMoney = PlayerInfoManager::Money();
    currentExp = PlayerInfoManager::Experience();
    currentSP = PlayerInfoManager::UpgradePoints();
    for (const auto& [weapon, name] : kEnumerators<WeaponNameList>) {
        if (PlayerStoreProfile::GetOldWeapon(name) != 0) currentMoney += kMoneyPerOldWeapon;
    }
    return currentMoney != 0 || currentExp != 0;
}

void SyncStoredData::UpdateData() {
    const int newMoney = Exchanged(currentMoney, MoneyExchangeRate);
    const int newExp = Exchanged(currentExp, ExpExchangeRate);
    PlayerInfoManager::SetMoney(newMoney);
    PlayerInfoManager::SetExperience(newExp);
    PlayerInfoManager::SetUpgradePoints(currentSP);
    debug->Value = fmt::format("old money {0}, new money {1} \n old exp {2}, new exp {3}", currentMoney, newMoney,
                               currentExp, newExp);
}

}  // namespace Game
