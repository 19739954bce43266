/*
 * Answers questions about named switches, ad units and promotions from built-in defaults with an
 * optional JSON file laid over them. The first `Read` merges the two and keeps the result, which
 * the lookups then share. Asking for `Defaults` drops that result, so the next question merges
 * again and reads the file anew.
 */
#include "engine/online/services.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/device/device.h"
#include "engine/serial/json.h"

namespace Engine::Online::Services {
namespace {

struct Loaded {
    Settings Defaults;
    std::optional<Settings> Merged;
};
PerRun<Loaded> loaded;

// A section that the file lacks changes nothing. Otherwise the file wins key by key: defaults of a
// = true, b = true under a file with a = false give a = false, b = true.
template <class Value, class Read>
void MergeSection(const Json& root, std::string_view name, std::map<std::string, Value, std::less<>>& into, Read read) {
    const Json* section = root.Find(name);
    if (!section) return;
    for (const auto& [key, value] : section->AsObject()) into.insert_or_assign(key, read(value));
}

Settings Merge(const Settings& defaults) {
    Settings merged = defaults;
    const std::filesystem::path& folder = Device::DataFolder();
    if (folder.empty()) return merged;
    const std::filesystem::path path = folder / kFileName;
    std::ifstream file(path, std::ios::binary);
    if (!file) return merged;
    std::stringstream text;
    text << file.rdbuf();
    try {
        const Json root = Json::Parse(text.str());
        if (!root.IsObject()) throw std::runtime_error("its root is not an object");
        // The sections go into a copy that replaces `merged` after the last one succeeds, so a
        // failure in the promotions does not leave the file's switches half applied.
        Settings read = defaults;
        MergeSection(root, "switches", read.Switches, [](const Json& value) { return value.AsBool(); });
        MergeSection(root, "adUnits", read.AdUnits, [](const Json& value) { return value.AsText(); });
        MergeSection(root, "promotions", read.Promotions, [](const Json& value) { return value.AsText(); });
        merged = std::move(read);
        Log::Info("Service settings read from {}", path.string());
    } catch (const std::exception& failure) {
        Log::Warning("Ignoring {}: {}", path.string(), failure.what());
    }
    return merged;
}

}  // namespace

const Settings& Read() {
    if (!loaded->Merged) loaded->Merged = Merge(loaded->Defaults);
    return *loaded->Merged;
}

namespace {

// Returns a copy, which outlives a reset of the merged settings, and keeps "not named" apart from
// a stored false or empty text.
template <class Map>
auto Lookup(const Map& map, std::string_view name) -> std::optional<typename Map::mapped_type> {
    const auto found = map.find(name);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

}  // namespace

Settings& Defaults() {
    // The caller may change the defaults through the reference, so the old merge must go. Ask
    // again for each later change: writing through a kept reference after a `Read` does not drop
    // the merge.
    loaded->Merged.reset();
    return loaded->Defaults;
}

std::optional<bool> Switch(std::string_view name) { return Lookup(Read().Switches, name); }
std::string AdUnit(std::string_view name) { return Lookup(Read().AdUnits, name).value_or(""); }
std::string Promotion(std::string_view name) { return Lookup(Read().Promotions, name).value_or(""); }

}  // namespace Engine::Online::Services
