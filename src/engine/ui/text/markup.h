#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Engine::Ui {

struct Letter {
    char32_t Code;
    bool IsBold;
    std::optional<Color> Tint;
};

/// Decodes UTF-8 and applies the tags. What only looks like a tag stays as text; a broken byte becomes U+FFFD.
std::vector<Letter> ReadMarkup(std::string_view text);

}  // namespace Engine::Ui
