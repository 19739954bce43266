/*
 * Puts typed access in front of the one `KeyValueStore` that `StorageSystem` owns. Setting and
 * deleting change memory only; the system commits at the end of a frame, on pause and at the
 * application's end. `Reported` holds the keys whose bad value has been logged, and setting a key
 * takes it out again.
 */
#include "engine/storage/storage.h"

#include <set>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/system.h"
#include "engine/scene/time.h"
#include "engine/storage/key_value_store.h"

namespace Engine::Storage {
namespace {

constexpr float kRetryDelay = 1;  ///< Real seconds after a failed write.

class StorageSystem : public System {
public:
    StorageSystem() : System(Order::Storage), Values(Device::DataFolder()) {}

    KeyValueStore Values;
    float NextTry = 0;
    std::set<std::string, std::less<>> Reported;

private:
    void EndFrame() override {
        // Runs each frame, which is cheap because a commit without changes returns at once. After
        // a failure at second 10, frames before second 11 do not try.
        if (Time::RealNow() >= NextTry && !Values.Commit()) NextTry = Time::RealNow() + kRetryDelay;
    }
    // Ignores the retry delay, as a paused application may be ended without another frame.
    void OnApplicationPause(bool) override { Values.Commit(); }
    void OnApplicationEnd() override { Values.Commit(); }
};

KeyValueStore& Values() { return Use<StorageSystem>().Values; }

/// A log line may quote a value, but not a whole damaged one.
constexpr std::size_t kQuoteLength = 160;

std::string_view KindOf(const StoredValue& value) {
    // The order must match the alternatives of `StoredValue`: index 1 is the float.
    constexpr std::string_view kKinds[] = {"a whole number", "a number with a fraction", "a text"};
    return kKinds[value.index()];
}

// The kind must match exactly: a saved int 3 read as a float gives the fallback, not 3.0. The
// fallback is wrapped in a `StoredValue` only to name its kind in the warning.
template <class T>
T Get(std::string_view key, T fallback) {
    const StoredValue* stored = Values().Find(key);
    if (!stored) return fallback;
    if (const T* value = std::get_if<T>(stored)) return *value;
    ReportDamage(key, fmt::format("The saved value {} is {} where {} belongs; it is not used", key, KindOf(*stored),
                                  KindOf(StoredValue(fallback))));
    return fallback;
}

}  // namespace

void Open() { Use<StorageSystem>(); }

std::string GetText(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }
int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

namespace {

void Set(std::string_view key, StoredValue value) {
    StorageSystem& storage = Use<StorageSystem>();
    // What is written now is a new value, which may be damaged afresh.
    if (const auto reported = storage.Reported.find(key); reported != storage.Reported.end()) {
        storage.Reported.erase(reported);
    }
    storage.Values.Set(key, std::move(value));
}

}  // namespace

void SetText(std::string_view key, std::string value) { Set(key, std::move(value)); }
void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }

bool Has(std::string_view key) { return Values().Find(key) != nullptr; }
void Delete(std::string_view key) { Values().Delete(key); }
void DeleteAll() { Values().DeleteAll(); }

// Writes nothing itself; it only lifts the delay that `EndFrame` checks.
void Flush() { Use<StorageSystem>().NextTry = 0; }

void ReportDamage(std::string_view key, const std::string& warning) {
    // `second` is true only when the key was not yet in the set.
    if (Use<StorageSystem>().Reported.emplace(key).second) Log::Warning("{}", warning);
}

std::string Quote(std::string_view text) {
    std::string quoted;
    // The limit counts bytes of the source, and an escaped byte takes four characters, so a quote
    // can reach 643. A line break becomes `\x0a`. Without the casts, bytes from 0x80 up could be
    // negative where `char` is signed.
    for (const char c : text.substr(0, kQuoteLength)) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
            quoted += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        } else {
            quoted += c;
        }
    }
    if (text.size() > kQuoteLength) quoted += "...";
    return quoted;
}

}  // namespace Engine::Storage
