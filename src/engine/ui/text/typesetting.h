#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/text/font.h"

namespace Engine::Ui {

struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    float Size = 28;  ///< Units to the em.
    Ui::Weight Weight = Weight::Medium;
    Vec2 Alignment{0, 0.5f};   ///< Of the lines in their area; see `Anchor`.
    float LineHeight = 1.25f;  ///< Ems.
    float Tracking = 0;        ///< Ems added after each letter.
    bool Wraps = true;
    float BestFitMinSize = 0;  ///< Above 0, the text shrinks as far as this to fit its area.
};

struct SetGlyph {
    Ui::Font* Font;
    char32_t Code;
    Vec2 Pen;                   ///< On the baseline, from the area's bottom left.
    std::optional<Color> Tint;  ///< From a colour tag.
};

struct SetText {
    std::vector<SetGlyph> Glyphs;
    Vec2 Extent;
    float Size = 0;  ///< After best fit.
};

/// Breaks UTF-8 text into lines and aligns them in `area`. It knows the tags <b> and <color=#rrggbb[aa] or a name>.
SetText Typeset(std::string_view text, const TextStyle& style, Vec2 area);

}  // namespace Engine::Ui
