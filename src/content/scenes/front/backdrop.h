#pragma once

#include "content/content.h"
#include "engine/scene/scene.h"

namespace Game {
class MainMenuSwitcher;
}

namespace Content {

/// A slow flight round the city, drawn at that quality level. The switcher makes it day or night.
MainMenuSwitcher& AddBackdrop(Scene& scene, int qualityLevel);

}  // namespace Content
