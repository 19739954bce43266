#pragma once

#include "game/game.h"

namespace Content {
using namespace Engine;
using namespace Game;
}  // namespace Content
