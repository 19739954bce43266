#pragma once

#include "content/art/widgets/widget.h"

namespace Content {

/// Builds "Controls" beneath all else in the in-game panel: one panel for each way of moving, and the keys for them.
void AddControlPanels(Widget game);

}  // namespace Content
