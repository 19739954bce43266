#pragma once

#include <span>

#include "game/game.h"

namespace Game {

/// Lays labelled immediate-mode controls out one below the other. Each says whether it changed its value.
class GUIUtils {
public:
    static constexpr float labelMaxWidth = 130;  ///< Pixels.

    explicit GUIUtils(float width) : width(width) {}

    bool SliderEdit(std::string_view label, float min, float max, float& value);
    bool Toggle(std::string_view label, bool& value);
    bool String(std::string_view label, std::string& input);
    bool Vector2(std::string_view label, Vec2& input) { return Numbers(label, {&input.x, 2}); }
    bool Vector3(std::string_view label, Vec3& input) { return Numbers(label, {&input.x, 3}); }
    void Separator(std::string_view label, float height);

    /// Of all the rows so far, in pixels.
    float Height() const { return top; }

private:
    Rect NextRow(float height);
    /// Draws the label, and returns the rest of its row.
    Rect NextControl(std::string_view label);
    /// A text that is no number leaves that component and the later ones as they are.
    bool Numbers(std::string_view label, std::span<float> components);

    float width;
    float top = 0;
};

}  // namespace Game
