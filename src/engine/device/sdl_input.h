#pragma once

#include "engine/math/vector.h"

union SDL_Event;

namespace Engine {

/// Posts whatever input the event carries. `pixelsPerPoint` is above 1 on a high-density display.
void PostSdlInput(const SDL_Event& event, Vec2 pixelsPerPoint);

}  // namespace Engine
