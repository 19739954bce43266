#pragma once

#include "game/core/session/game_manager.h"

namespace Game {

/// A line for developers, written only while `GameManager::ShowDebugs` is on.
inline void LogDebug(std::string_view line) {
    if (GameManager::ShowDebugs()) Log::Write(Log::Level::Info, line);
}

}  // namespace Game
