#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A partner's plug-in, reached by the names of its classes and calls. None is present on this platform: calls are
/// noted and logged, and never throw. Its small store of integers is its own, kept in the data folder.
namespace Engine::Online::PartnerBridge {

struct Call {
    std::string Target;  ///< Class or object.
    std::string Method;
    std::vector<std::string> Arguments;
};

inline constexpr const char* kStoreFileName = "partner_preferences.json";

void Invoke(std::string target, std::string method, std::vector<std::string> arguments = {});
/// Every call of this run, in order.
const std::vector<Call>& Calls();

int GetInt(std::string_view key, int fallback);
void PutInt(std::string_view key, int value);
/// Writes what was put.
void Apply();

}  // namespace Engine::Online::PartnerBridge
