#pragma once

#include "content/art/widgets/widget.h"

namespace Content {

/// The running power-ups, each with its time, under the hero's bars.
void AddPowerUpStatus(Widget game);

}  // namespace Content
