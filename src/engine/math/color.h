/*
 * Holds a color as four floats, with the arithmetic to tint, scale, add and blend it. Products and
 * sums are not clamped, so a channel can leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace Engine {

/// Channels from 0 to 1 as they appear on screen; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 splits into 255, 128 and 0, which gives 1, about 0.5 and 0. Bits above the
        // lowest 24 are ignored.
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above; alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well, unlike `Shaded`: White * 0.5f is a half-transparent grey.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Compares floats exactly, so computed colors that look alike may differ.
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

namespace Colors {
inline constexpr Color White{1, 1, 1}, Black{0, 0, 0}, Grey{0.5f, 0.5f, 0.5f}, Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
inline constexpr Color Yellow{1, 1, 0}, Cyan{0, 1, 1}, Magenta{1, 0, 1};
}  // namespace Colors

}  // namespace Engine
