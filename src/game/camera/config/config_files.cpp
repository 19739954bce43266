/*
 * Carries the parameter sets to and from JSON. On loading, the text of a file or of the built-in
 * asset is parsed into a map of sets, and each entry is turned into a parameter, checked against
 * the kind already held and merged. On saving, ArrayForm writes the lists that FromArrayForm
 * reads, so the two must change together. Bad input costs as little as possible: one entry, one
 * set or, when the text cannot be parsed, the whole override.
 */
#include <algorithm>
#include <fstream>

#include "engine/device/device.h"
#include "game/camera/config/config.h"
#include "game/core/profile/vorla_serializier.h"

namespace Game {
namespace {

using Serial::Any;
using Serial::AnyList;
using Serial::AnyMap;

constexpr auto kTransitionsEntry = "Transitions";

/// A camera's own sets take a few kilobytes; a file far larger is no edit of them and would hold up the loading.
constexpr std::uintmax_t kLargestOverride = 1 << 20;

// Gives empty text for a missing or oversized file, which Deserialize takes as no file and turns
// to `ResourceAsset`. A missing one is normal and goes unlogged.
std::string ReadTextFile(const std::filesystem::path& path, std::string_view owner) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return {};
    if (size > kLargestOverride) {
        Log::Warning("Ignored the override of {}: {} holds {} bytes, more than the {} that camera settings may take",
                     owner, path.string(), size, kLargestOverride);
        return {};
    }
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The name of its kind, then its content.
AnyList ArrayForm(const Param& param) {
    // The variant's index picks the name, so `kConfigValueNames` must keep the order of the
    // variant's alternatives and the spellings that FromArrayForm compares with.
    AnyList form{std::string(kConfigValueNames[param.index()])};
    const auto append = [&](auto... values) { (form.emplace_back(values), ...); };
    if (const auto* flag = std::get_if<bool>(&param)) append(*flag);
    if (const auto* range = std::get_if<RangeParam>(&param)) append(range->value, range->min, range->max);
    if (const auto* v = std::get_if<Vec3>(&param)) append(v->x, v->y, v->z);
    if (const auto* v = std::get_if<Vec2>(&param)) append(v->x, v->y);
    if (const auto* text = std::get_if<std::string>(&param)) append(*text);
    if (const auto* selection = std::get_if<SelectionParam>(&param)) {
        append(selection->index);
        form.insert(form.end(), selection->value.begin(), selection->value.end());
    }
    return form;
}

// The list ["Range", 5, 1, 10] gives the value 5 with limits 1 and 10. A list that is too short
// throws from `at`, and Deserialize then skips that entry.
Param FromArrayForm(const AnyList& form) {
    const auto number = [&](std::size_t i) { return form.at(i).As<float>(); };
    const auto kind = form.at(0).As<std::string>();
    if (kind == "Bool") return form.at(1).As<bool>();
    if (kind == "Range") return RangeParam{number(1), number(2), number(3)};
    if (kind == "Vector3") return Vec3(number(1), number(2), number(3));
    if (kind == "Vector2") return Vec2(number(1), number(2));
    if (kind == "String") return form.at(1).As<std::string>();
    if (kind != "Selection") throw SerialError("unknown kind " + kind);

    SelectionParam selection{form.at(1).As<int>()};
    for (std::size_t i = 2; i < form.size(); ++i) selection.value.push_back(form[i].As<std::string>());
    // The index counts from zero, so ["Selection", 2, "Near", "Far"] is refused, as is a selection
    // without options. GetSelection can then rely on the index.
    if (selection.index < 0 || selection.index >= std::ssize(selection.value)) throw SerialError("no such option");
    return selection;
}

AnyMap ParseOverride(const std::string& text, std::string_view owner) {
    try {
        // Empty text means that there is nothing to override and passes without a warning.
        const Any root = text.empty() ? Any() : VorlaSerializier::JSONDeserialize(text);
        if (const auto* sets = root.If<AnyMap>()) return *sets;
        if (!text.empty()) Log::Warning("Ignored the override of {}: its root is not an object", owner);
        return {};
    } catch (const JsonParseError& failure) {
        Log::Error("Ignored the override of {}: {}", owner, failure.what());
        return {};
    }
}

}  // namespace

// A set that only the file names has no parameters of its own at first, so its kinds are judged by
// those of "Default".
const Param* Config::BuiltInParam(Key mode, Key key) const {
    if (const Param* own = Target<Param>(mode, key)) return own;
    return Target<Param>(kDefaultMode, key);
}

std::string Config::ClassName() const {
    const std::string name = TypeName(typeid(*this));
    // Turns a name such as Game::SomeConfig into SomeConfig. Without a colon, `npos` plus one
    // wraps to zero and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

std::filesystem::path Config::DefaultConfigPath() const {
    return Device::DataFolder() / "Prefabs/Managers/GameCamera/Resources/Config" / (ClassName() + ".json");
}

void Config::Deserialize(const std::filesystem::path& file) {
    const std::string stored = ReadTextFile(file, ClassName());
    // The file replaces the asset as a whole; the two are not merged with each other.
    for (const auto& [name, entries] : ParseOverride(stored.empty() ? ResourceAsset : stored, ClassName())) {
        if (!entries.If<AnyMap>()) {
            Log::Warning("Ignored {} in the override of {}: it is not an object", name, ClassName());
            continue;
        }
        for (const auto& [key, value] : *entries.If<AnyMap>()) {
            // The try block sits inside the loop so that a bad entry does not take its neighbours
            // with it.
            try {
                if (name == kTransitionsEntry) {
                    Transitions[key] = value.As<float>();
                } else {
                    Param param = FromArrayForm(value.As<AnyList>());
                    if (const Param* builtIn = BuiltInParam(name, key); builtIn && builtIn->index() != param.index()) {
                        // The camera reads each setting as the kind it was built with, every step.
                        Log::Warning("Skipped {} of {} in the override of {}: a {} where the camera has a {}", key,
                                     name, ClassName(), kConfigValueNames[param.index()],
                                     kConfigValueNames[builtIn->index()]);
                        continue;
                    }
                    // This creates the set if it is new, once its first entry is accepted;
                    // CompleteModes below fills in the rest from "Default" as the file left it.
                    Params[name][key] = std::move(param);
                }
            } catch (const std::exception& failure) {
                Log::Error("Skipped {} of {} in the override of {}: {}", key, name, ClassName(), failure.what());
            }
        }
    }
    CompleteModes();
}

void Config::Serialize(const std::filesystem::path& file) const {
    AnyMap root;
    for (const auto& [mode, table] : Params) {
        AnyMap forms;
        for (const auto& [key, param] : table) forms[key] = ArrayForm(param);
        root[mode] = forms;
    }
    // With a single set there is nothing to ease between, so the times are left out.
    if (Params.size() > 1) {
        AnyMap times;
        for (const auto& [mode, seconds] : Transitions) times[mode] = seconds;
        root[kTransitionsEntry] = times;
    }
    // The flush comes before the test so that a failed write shows in the stream's state, just as
    // a failure to open does.
    if (!(std::ofstream(file) << VorlaSerializier::JSONSerialize(root) << std::flush))
        Log::Error("Could not write {}", file.string());
}

void Config::SaveTheFile() const {
    // This is not the path that DefaultConfigPath gives, so a saved file does not take effect on
    // the next load by itself.
    const std::filesystem::path path = Device::DataFolder() / (ClassName() + ".txt");
    Log::Info("path: {}", path.string());
    Serialize(path);
}

}  // namespace Game
