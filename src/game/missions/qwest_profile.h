#pragma once

#include <string>

#include "engine/base/ordered_map.h"

namespace Game::QwestProfile {

/// The names of the quests that are done; the value is always true.
Engine::OrderedMap<std::string, bool> QwestStatus();
void SetQwestStatus(const Engine::OrderedMap<std::string, bool>& status);
/// Whether the quest arrow shows. On unless switched off.
bool QwestArrow();
void SetQwestArrow(bool shown);

}  // namespace Game::QwestProfile
