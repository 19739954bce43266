#include "game/core/profile/base_profile.h"

#include "engine/storage/storage.h"
#include "game/combat/weapon_name_list.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/equipment/player_store_profile.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/stats_list.h"
#include "game/missions/qwest_profile_list.h"
#include "game/missions/tutorial/training_manager.h"
#include "game/population/factions/factions_manager.h"

namespace Game::BaseProfile {
namespace {

constexpr auto kSkipTrainingKey = "SkipTraining";

std::string StorageKey(std::string_view key) { return fmt::format("v1_3_{}", key); }
std::string LengthKey(std::string_view key) { return fmt::format("{}Length", key); }

template <class Keys>
void ClearEveryKeyOf() {
    for (const auto& [key, name] : kEnumerators<Keys>) ClearValue(name);
}

}  // namespace

NullValueStoredExeption::NullValueStoredExeption(std::string_view key)
    : std::runtime_error(fmt::format("Nothing is stored under {}", key)) {}

void Detail::StoreText(std::string json, std::string_view key) {
    Storage::SetText(StorageKey(key), std::move(json));
    Storage::Flush();
}

Detail::Loaded<Serial::Any> Detail::Load(std::string_view key) {
    const std::string storageKey = StorageKey(key);
    if (!Storage::Has(storageKey)) return {};
    // Each way of failing is the entry's damage: text that is no JSON, JSON that names no stored type or does not fit
    // the one it names, or null, which the store never writes.
    try {
        Serial::Any value = Serial::Read<Serial::Any>(Storage::GetText(storageKey));
        if (value.IsNull()) return {std::nullopt, "it holds nothing"};
        return {std::move(value), {}};
    } catch (const std::exception& failure) {
        return {std::nullopt, failure.what()};
    }
}

void Detail::ReportDamage(std::string_view key, std::string_view damage, std::string_view outcome) {
    const std::string storageKey = StorageKey(key);
    Storage::ReportDamage(storageKey, fmt::format("BaseProfile: Error loading value with key = {0} ({1}); {2}",
                                                  storageKey, Storage::Quote(damage), outcome));
}

void Detail::LogMissing(std::string_view key) {
    Log::Info("BaseProfile: Error loading value with key = {0}", StorageKey(key));
}

std::string Detail::ElementKey(std::string_view key, int index) { return fmt::format("{}{}", key, index); }

int Detail::ArrayLength(std::string_view key) {
    const std::string lengthKey = LengthKey(key);
    const Loaded<int> stored = Read<int>(lengthKey);
    // An array may have holes where elements went missing, but its last one is there.
    const std::optional<int> length = stored.Value;
    if (length && (*length == 0 || (*length > 0 && HasKey(ElementKey(key, *length - 1))))) return *length;
    // A length that cannot be right must neither lose the elements nor send a reader through two billion of them:
    // the array is as long as the run of its elements from the first.
    int present = 0;
    while (HasKey(ElementKey(key, present))) ++present;
    if (HasKey(lengthKey)) {
        ReportDamage(lengthKey,
                     stored.Damage.empty() ? fmt::format("{} does not fit the elements", *length) : stored.Damage,
                     fmt::format("the array has the {} elements found", present));
    }
    StoreArrayLength(present, key);
    return present;
}
void Detail::StoreArrayLength(int length, std::string_view key) { StoreValue(length, LengthKey(key)); }

bool HasKey(std::string_view key) { return Storage::Has(StorageKey(key)); }
void ClearValue(std::string_view key) { Storage::Delete(StorageKey(key)); }

void ClearArray(std::string_view key) {
    const int length = Detail::ArrayLength(key);
    for (int i = 0; i < length; ++i) ClearValue(Detail::ElementKey(key, i));
    if (length != 0) Detail::StoreArrayLength(0, key);
}

void ClearProfile() { Storage::DeleteAll(); }

void ClearBaseProfileWithoutSystemSettings() {
    ClearBaseDataAtlastLevel();
    PlayerInfoManager::ClearPlayerInfo();
}

void ClearBaseDataAtlastLevel() {
    ClearEveryKeyOf<StatsList>();
    ClearEveryKeyOf<WeaponNameList>();
    ClearEveryKeyOf<QwestProfileList>();
    ClearValue(kSkipTrainingKey);
    TrainingManager::ClearCompletedTrainingsInfo();
    ShopManager::ClearBI(false);
    PlayerStoreProfile::ClearLoadout();
    FactionsManager::ClearPlayerRelations();
}

// Saved games hold the sound volume as a double and the music volume as a float.
float SoundVolume() { return static_cast<float>(ResolveValue(EnumName(SystemSettingsList::SoundVolume), 1.0)); }
void SetSoundVolume(float volume) { StoreValue<double>(volume, EnumName(SystemSettingsList::SoundVolume)); }
float MusicVolume() { return ResolveValue(EnumName(SystemSettingsList::MusicVolume), 1.0f); }
void SetMusicVolume(float volume) { StoreValue(volume, EnumName(SystemSettingsList::MusicVolume)); }

bool SkipTraining() { return ResolveValue(kSkipTrainingKey, false); }
void SetSkipTraining(bool skip) { StoreValue(skip, kSkipTrainingKey); }

}  // namespace Game::BaseProfile
