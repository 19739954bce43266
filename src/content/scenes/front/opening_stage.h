#pragma once

#include "content/content.h"
#include "engine/scene/scene.h"

namespace Content {

/// The hero's entrance: a small stand of his own, far below the city, that its own camera draws over the menu's
/// flight between the menu's columns. `uiCanvas` stays hidden until he has struck his pose; then he stands behind its
/// home panel only, and makes way for `showcase`.
void AddOpeningStage(Scene& scene, Object& uiCanvas, Object& showcase);

}  // namespace Content
