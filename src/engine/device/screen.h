#pragma once

#include "engine/math/vector.h"

/// What is drawn on, in pixels. It changes only between frames, and is never empty.
namespace Engine::Screen {

Int2 Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
inline float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

/// Whether a finished frame waits for the display. The frame rate is capped either way.
void SetVerticalSync(bool wait);

}  // namespace Engine::Screen
