#pragma once

#include <string>

namespace Content {

/// The open world's quests as the event hub reads them: the game's JSON of the whole list.
std::string OpenWorldQwestData();

}  // namespace Content
