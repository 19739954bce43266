#pragma once

#include "content/art/kit/painting.h"
#include "content/art/kit/shape.h"

namespace Content {

/// The model as the shop shows it: turned by `view` before an eye that looks along +z, fitted into `size` with a
/// margin, its facets lit from above and in front and ringed by a light rim.
Painting PaintShapeIcon(const Shape& model, Int2 size, Quat view);

}  // namespace Content
