#include "engine/storage/storage.h"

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

private:
    void EndFrame() override {
        if (Time::RealNow() >= NextTry && !Values.Commit()) NextTry = Time::RealNow() + kRetryDelay;
    }
    void OnApplicationPause(bool) override { Values.Commit(); }
    void OnApplicationEnd() override { Values.Commit(); }
};

KeyValueStore& Values() { return Use<StorageSystem>().Values; }

template <class T>
T Get(std::string_view key, T fallback) {
    const T* value = std::get_if<T>(Values().Find(key));
    return value ? *value : fallback;
}

}  // namespace

void Open() { Use<StorageSystem>(); }

std::string GetText(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }
int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

void SetText(std::string_view key, std::string value) { Values().Set(key, std::move(value)); }
void SetInt(std::string_view key, int value) { Values().Set(key, value); }
void SetFloat(std::string_view key, float value) { Values().Set(key, value); }

bool Has(std::string_view key) { return Values().Find(key) != nullptr; }
void Delete(std::string_view key) { Values().Delete(key); }
void DeleteAll() { Values().DeleteAll(); }

void Flush() { Use<StorageSystem>().NextTry = 0; }

}  // namespace Engine::Storage
