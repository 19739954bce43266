#pragma once

#include "content/content.h"
#include "game/ui/displays/world_stat_bar.h"

namespace Content {

/// A bar over a character's head that shows while it is hurt. `height` is the bar's height above the feet.
Game::WorldStatBar& AddHealthBar(Object& character, float height);

}  // namespace Content
