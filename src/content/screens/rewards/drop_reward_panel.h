#pragma once

#include "content/art/widgets/widget.h"

namespace Content {

/// What a touched reward crate offers, while the game stands still.
void AddDropRewardPanel(Widget canvas);

}  // namespace Content
