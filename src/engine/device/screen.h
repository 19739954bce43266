#pragma once

#include "engine/math/vector.h"

/// What is drawn on, in pixels. It changes only between frames, and is never empty.
namespace Engine::Screen {

Int2 Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
inline float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

}  // namespace Engine::Screen
