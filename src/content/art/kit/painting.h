#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "content/art/kit/outline.h"
#include "engine/math/color.h"

namespace Content {

/// A picture on the easel, from which textures are made. Places are in pixels from the bottom left corner, edges are
/// antialiased, and each stroke is laid over what is there by its colour's alpha.
class Painting {
public:
    Painting(int width, int height, Color ground = Colors::Clear);

    int Width() const { return width; }
    int Height() const { return height; }
    Rect Whole() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// Red, green, blue and alpha, the bottom row first.
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }

    Painting& Fill(Rect area, Color color);
    Painting& Gradient(Rect area, Color bottom, Color top);
    Painting& RoundedBox(Rect area, float radius, Color color);
    Painting& Disc(Vec2 centre, float radius, Color color);
    Painting& Circle(Vec2 centre, float radius, float thickness, Color color);
    /// With round ends.
    Painting& Line(Vec2 from, Vec2 to, float thickness, Color color);
    Painting& Polygon(const Outline& outline, Color color);
    /// Fades softly from the centre to nothing at `radius`.
    Painting& Glow(Vec2 centre, float radius, Color color);
    /// Sign-writer's capitals and digits, centred in `area` and as large as fits. `weight` is a share of their height.
    Painting& Write(std::string_view text, Rect area, Color color, float weight = 0.17f);
    /// Replaces what is there. It must fit.
    Painting& Stamp(const Painting& other, Int2 corner);
    /// Scales the colours by their alpha, and by `brightness` up to 1: the last step for an overlay.
    Painting& Premultiply(float brightness = 1);

    /// Brightens and darkens by up to `amount` in blotches about `size` pixels wide. The result tiles.
    Painting& Mottle(float size, float amount, int seed = 0);
    /// Replaces every pixel of `area`; `shade` gets its centre and its colour.
    Painting& Shade(Rect area, const std::function<Color(Vec2, Color)>& shade);

private:
    void Blend(int x, int y, Color color);
    /// Lays `colorAt(pixel's centre)` over every pixel that `area` touches.
    void Cover(Rect area, const auto& colorAt);

    int width;
    int height;
    std::vector<std::uint8_t> bytes;
};

/// Smooth noise from 0 to 1 that repeats every `period` units.
float TilingNoise(Vec2 at, Int2 period, int seed = 0);

/// A white dot that fades to its rim: smoke, glows, blob shadows.
Painting SoftDot(int size = 64);

}  // namespace Content
