#pragma once

#include "game/missions/quests/qwest.h"

namespace Content {

/// The quests that calls place, by their index; none follows another.
Game::QwestList CallerQwests();

}  // namespace Content
