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

/// Nothing when the entry is missing or is not JSON.
std::optional<Serial::Any> Parse(std::string_view key) {
    try {
        return VorlaSerializier::JSONDeserialize(Storage::GetText(StorageKey(key)));
    } catch (const JsonParseError&) {
        return std::nullopt;
    }
}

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

Serial::Any Detail::Load(std::string_view key) { return Parse(key).value_or(nullptr); }

Serial::Any Detail::LoadOrLog(std::string_view key) {
    const std::optional<Serial::Any> value = Parse(key);
    if (!value) Log::Info("BaseProfile: Error loading value with key = {0}", StorageKey(key));
    return value.value_or(nullptr);
}

std::string Detail::ElementKey(std::string_view key, int index) { return fmt::format("{}{}", key, index); }
int Detail::ArrayLength(std::string_view key) {
    const std::string lengthKey = LengthKey(key);
    std::optional<int> stored;
    try {
        if (const Serial::Any value = Load(lengthKey); !value.IsNull()) stored = value.As<int>();
    } catch (const SerialError&) {
    }
    // An array may have holes where elements went missing, but its last one is there.
    if (stored && (*stored == 0 || (*stored > 0 && HasKey(ElementKey(key, *stored - 1))))) return *stored;
    // A length that cannot be right must neither lose the elements nor send a reader through two billion of them:
    // the array is as long as the run of its elements from the first.
    int present = 0;
    while (HasKey(ElementKey(key, present))) ++present;
    if (HasKey(lengthKey)) {
        Log::Warning("BaseProfile: {} was unreadable or out of range; the array has {} elements", StorageKey(lengthKey),
                     present);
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
