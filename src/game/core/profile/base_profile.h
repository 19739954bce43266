#pragma once

#include <optional>

#include "game/core/profile/vorla_serializier.h"

namespace Game {

/// The profile keys that no progress reset deletes.
BOOST_DEFINE_ENUM_CLASS(SystemSettingsList, QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected)

/// Progress and settings between runs: typed values, each kept as JSON under its key. Numbers, texts and enumerators
/// convert into each other on reading. A value that cannot be read as the type asked for (text that is no JSON, a
/// value of another type, a number beyond the type's range) is treated as missing, after one warning that names it;
/// no read throws for what it finds stored. Writes take the value first, reads the key.
namespace BaseProfile {

class NullValueStoredExeption : public std::runtime_error {
public:
    explicit NullValueStoredExeption(std::string_view key);
};

namespace Detail {
void StoreText(std::string json, std::string_view key);

/// What an entry holds, or why it holds nothing usable. Both are empty when the entry is missing.
template <class T>
struct Loaded {
    std::optional<T> Value;
    std::string Damage;
};

/// The entry rebuilt as the type that its text records.
Loaded<Engine::Serial::Any> Load(std::string_view key);
/// The warning for a damaged entry, and what becomes of it.
void ReportDamage(std::string_view key, std::string_view damage, std::string_view outcome);

template <class T>
Loaded<T> Read(std::string_view key) {
    Loaded<Engine::Serial::Any> stored = Load(key);
    if (!stored.Value) return {std::nullopt, std::move(stored.Damage)};
    try {
        return {stored.Value->As<T>(), {}};
    } catch (const std::exception& misfit) {
        // Mostly a `SerialError`; but whatever fails here, the cause is what was stored.
        return {std::nullopt, misfit.what()};
    }
}

void LogMissing(std::string_view key);
std::string ElementKey(std::string_view key, int index);
int ArrayLength(std::string_view key);
void StoreArrayLength(int length, std::string_view key);
}  // namespace Detail

bool HasKey(std::string_view key);
void ClearValue(std::string_view key);

template <class T>
void StoreValue(const T& value, std::string_view key) {
    Detail::StoreText(VorlaSerializier::JSONSerialize(value), key);
}

/// Stores and returns the fallback when nothing readable is there.
template <class T>
T ResolveValue(std::string_view key, T fallback) {
    Detail::Loaded<T> stored = Detail::Read<T>(key);
    if (stored.Value) return std::move(*stored.Value);
    if (!stored.Damage.empty()) Detail::ReportDamage(key, stored.Damage, "the default takes its place");
    StoreValue(fallback, key);
    return fallback;
}

/// Logs a missing or unreadable entry and stores nothing.
template <class T>
std::optional<T> ResolveValueWitoutDefault(std::string_view key) {
    Detail::Loaded<T> stored = Detail::Read<T>(key);
    if (!stored.Damage.empty()) {
        Detail::ReportDamage(key, stored.Damage, "it reads as missing");
    } else if (!stored.Value) {
        Detail::LogMissing(key);
    }
    return std::move(stored.Value);
}

/// Throws `NullValueStoredExeption` when nothing readable is there.
template <class T>
T GetValue(std::string_view key) {
    Detail::Loaded<T> stored = Detail::Read<T>(key);
    if (!stored.Damage.empty()) Detail::ReportDamage(key, stored.Damage, "it reads as missing");
    if (!stored.Value) throw NullValueStoredExeption(key);
    return std::move(*stored.Value);
}

// An array is one entry for its length and one for each element.

template <class T>
void StoreArray(const std::vector<T>& values, std::string_view key) {
    Detail::StoreArrayLength(static_cast<int>(values.size()), key);
    for (int i = 0; i < std::ssize(values); ++i) StoreValue<T>(values[i], Detail::ElementKey(key, i));
}

/// An empty array reads as one that was never stored, and a missing element as an empty T.
template <class T>
std::optional<std::vector<T>> ResolveArray(std::string_view key) {
    const int length = Detail::ArrayLength(key);
    if (length == 0) return std::nullopt;
    std::vector<T> values;
    for (int i = 0; i < length; ++i) {
        values.push_back(ResolveValueWitoutDefault<T>(Detail::ElementKey(key, i)).value_or(T{}));
    }
    return values;
}

template <class T>
void StoreLastElementOfArray(const T& value, std::string_view key) {
    const int length = Detail::ArrayLength(key);
    Detail::StoreArrayLength(length + 1, key);
    StoreValue(value, Detail::ElementKey(key, length));
}

void ClearArray(std::string_view key);

/// Deletes all of the device's storage, settings included.
void ClearProfile();
/// A new game: deletes the progress and resets the player's counters.
void ClearBaseProfileWithoutSystemSettings();
/// After the last quest: deletes the progress but keeps the counters.
void ClearBaseDataAtlastLevel();

float SoundVolume();
void SetSoundVolume(float volume);
float MusicVolume();
void SetMusicVolume(float volume);
bool SkipTraining();
void SetSkipTraining(bool skip);

}  // namespace BaseProfile
}  // namespace Game
