#pragma once

#include "content/art/kit/models.h"
#include "content/art/kit/painting.h"
#include "content/art/kit/shape.h"
#include "engine/ui/sprite.h"

namespace Content {

/// The model as the shop shows it: turned by `view` before an eye that looks along +z, fitted into `size` with a
/// margin, its facets lit from above and in front and ringed by a light rim.
Painting PaintShapeIcon(const Shape& model, Int2 size, Quat view);
/// The same as a sprite for the shop's lists, painted when first shown; with `together`, all of that batch are
/// painted at once, on several threads.
Ui::Sprite ShapeIcon(std::string name, Shape model, Quat view, TextureBatch* together = nullptr);

}  // namespace Content
