#pragma once

#include <map>
#include <optional>
#include <string>

/// The optional "services.json" in the data folder, over the defaults that the game builds in:
///
///     {"switches": {"adShow": true}, "adUnits": {"interstitial": "..."}, "promotions": {"moreApps": "https://..."}}
///
/// It is read once a run, when first asked. A file that does not parse is reported and the defaults hold.
namespace Engine::Online::Services {

struct Settings {
    std::map<std::string, bool, std::less<>> Switches;
    std::map<std::string, std::string, std::less<>> AdUnits;
    std::map<std::string, std::string, std::less<>> Promotions;
};

inline constexpr const char* kFileName = "services.json";

/// What holds without a file. The game fills them before the first question, usually in a `Registration`.
Settings& Defaults();

/// The defaults with the file's values over them.
const Settings& Read();

std::optional<bool> Switch(std::string_view name);
/// Empty when neither the file nor the defaults name it.
std::string AdUnit(std::string_view name);
std::string Promotion(std::string_view name);

}  // namespace Engine::Online::Services
