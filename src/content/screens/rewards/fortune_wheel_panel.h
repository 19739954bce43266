#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class FortuneWheel;
}

namespace Content {

/// The prize wheel, on a panel of its own that covers `replaced` while it shows.
Game::FortuneWheel& AddFortuneWheel(Widget canvas, Widget replaced);

}  // namespace Content
