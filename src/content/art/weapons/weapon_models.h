#pragma once

#include "content/art/kit/shape.h"
#include "engine/ui/sprite.h"

namespace Content {

// The origin is in the fist that holds it, and the barrel points along +z. They are a little oversized, to read from
// the camera's distance.
Shape PistolShape();
Shape RifleShape();
/// Only ever an icon.
Shape FistShape();

/// The model from its right side, with a light rim, twice as wide as high.
Ui::Sprite WeaponIcon(std::string name, Shape model);

}  // namespace Content
