#pragma once

#include <string_view>

namespace Game::Logging {

/// A debug line of the advert and analytics code, written only while the ad manager's `Logs` switch is off.
void Log(std::string_view message);

}  // namespace Game::Logging
