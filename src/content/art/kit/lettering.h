#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/vector.h"

namespace Content {
using namespace Engine;

/// A line of sign-writer's capitals as straight strokes: 1 high, starting at the origin.
struct Lettering {
    std::vector<std::pair<Vec2, Vec2>> Strokes;
    float Width = 0;
};

/// Knows capitals, digits and a little punctuation; anything else leaves a space.
Lettering Letter(std::string_view text);

}  // namespace Content
