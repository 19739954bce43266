#pragma once

#include <optional>

#include "game/core/profile/vorla_serializier.h"

namespace Game {

/// The profile keys that no progress reset deletes.
BOOST_DEFINE_ENUM_CLASS(SystemSettingsList, QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected)

/// Progress and settings between runs: typed values, each kept as JSON under its key. Numbers, texts and enumerators
/// convert into each other on reading; a record of another type than the one asked for throws.
/// Writes take the value first, reads the key.
namespace BaseProfile {

class NullValueStoredExeption : public std::runtime_error {
public:
    explicit NullValueStoredExeption(std::string_view key);
};

namespace Detail {
void StoreText(std::string json, std::string_view key);
/// Null when the entry is missing or unreadable.
Engine::Serial::Any Load(std::string_view key);
Engine::Serial::Any LoadOrLog(std::string_view key);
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
    const Engine::Serial::Any stored = Detail::Load(key);
    try {
        if (!stored.IsNull()) return stored.As<T>();
    } catch (const Engine::SerialError&) {
        if (!stored.IsScalar()) throw;
    }
    StoreValue(fallback, key);
    return fallback;
}

/// Logs a missing or unreadable entry and stores nothing.
template <class T>
std::optional<T> ResolveValueWitoutDefault(std::string_view key) {
    const Engine::Serial::Any stored = Detail::LoadOrLog(key);
    return stored.IsNull() ? std::nullopt : std::optional(stored.As<T>());
}

/// Throws `NullValueStoredExeption` when nothing readable is there.
template <class T>
T GetValue(std::string_view key) {
    const Engine::Serial::Any stored = Detail::Load(key);
    if (stored.IsNull()) throw NullValueStoredExeption(key);
    return stored.As<T>();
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
