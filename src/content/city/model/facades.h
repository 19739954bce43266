#pragma once

#include "content/city/model/surface.h"

namespace Content {

/// Along one bay and one floor.
inline constexpr int kFacadeCellPixels = 128;

Painting PaintFacade(Surface facade);
/// Black but for the panes of rooms in which the light is on.
Painting PaintLitWindows(Surface facade);

}  // namespace Content
