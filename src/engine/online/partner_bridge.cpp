/*
 * Notes calls meant for a partner's plug-in and keeps a small map of integers backed by a JSON
 * file in the data folder. `Store` fills the map from the file on first use, whichever of
 * `GetInt`, `PutInt` or `Apply` asks first. Puts change memory alone until `Apply` writes the
 * whole map back. The calls and the map share one per-run state.
 */
#include "engine/online/partner_bridge.h"

#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/device/device.h"
#include "engine/serial/json.h"

namespace Engine::Online::PartnerBridge {
namespace {

struct BridgeState {
    std::vector<Call> Calls;
    std::optional<std::map<std::string, int, std::less<>>> Store;
};
PerRun<BridgeState> state;

std::filesystem::path StorePath() {
    const std::filesystem::path& folder = Device::DataFolder();
    return folder.empty() ? folder : folder / kStoreFileName;
}

std::map<std::string, int, std::less<>>& Store() {
    // A filled optional means that the file has been tried, even if the map is empty, so a missing
    // file is not looked for again.
    if (state->Store) return *state->Store;
    auto& store = state->Store.emplace();
    const std::filesystem::path path = StorePath();
    std::ifstream file(path, std::ios::binary);
    if (!file) return store;
    std::stringstream text;
    text << file.rdbuf();
    try {
        const Json stored = Json::Parse(text.str());
        // One bad value is dropped alone: the others are the partner's, and kept.
        for (const auto& [key, value] : stored.AsObject()) {
            // The range is tested before the cast: with a 32-bit int, 3000000000 would not survive
            // it and is dropped.
            const bool fits = value.IsInteger() && value.AsInteger() >= std::numeric_limits<int>::min() &&
                              value.AsInteger() <= std::numeric_limits<int>::max();
            if (fits) {
                store[key] = static_cast<int>(value.AsInteger());
            } else {
                Log::Warning("The partner's store in {} holds no whole number for \"{}\"; it is left out",
                             path.string(), key);
            }
        }
    } catch (const std::exception& failure) {
        Log::Warning("The partner's store in {} is unreadable and starts afresh: {}", path.string(), failure.what());
        store.clear();
    }
    return store;
}

}  // namespace

void Invoke(std::string target, std::string method, std::vector<std::string> arguments) {
    Log::Info("Partner plug-in: {}.{}({})", target, method, fmt::join(arguments, ", "));
    // The log line has to come first, because these moves give the strings away.
    state->Calls.push_back({std::move(target), std::move(method), std::move(arguments)});
}

const std::vector<Call>& Calls() { return state->Calls; }

int GetInt(std::string_view key, int fallback) {
    const auto& store = Store();
    const auto found = store.find(key);
    // The fallback is returned without being stored, so a later `Apply` does not write it.
    return found == store.end() ? fallback : found->second;
}

void PutInt(std::string_view key, int value) { Store().insert_or_assign(std::string(key), value); }

void Apply() {
    const std::filesystem::path path = StorePath();
    if (path.empty()) return;
    Json::Members members;
    // `Store` has to run before the file is opened below: truncating first would empty the file
    // before a first read could load it.
    for (const auto& [key, value] : Store()) members[key] = Json(value);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << Json(std::move(members)).ToText();
    if (!file) Log::Warning("Could not write the partner's store to {}", path.string());
}

}  // namespace Engine::Online::PartnerBridge
