/*
 * Paints the textures that lie over the city's vertex colours by day and the light they give at
 * night. Most patterns are sheets of black or white at low opacity, which darken or lighten the
 * wall beneath, and they close on themselves at the edges so that they can repeat. MetresPerRepeat
 * tells Site::Add how large a repeat is in the world, and Glowing points a shape at one swatch of
 * the night sheet.
 */
#include "content/city/model/surface.h"

#include "content/art/kit/solids.h"
#include "content/city/model/facades.h"
#include "content/city/model/signs.h"
#include "engine/math/random.h"

namespace Content {
namespace {

constexpr int kTileSize = 256;
constexpr int kNeonSlots = 16;
// In the order of Neon, whose values index it. A new light needs its colour at the same place
// here, and the list must fit in kNeonSlots.
constexpr Color kNeonColors[] = {Colors::Black,  Palette::LampLight, Palette::CoolLight, Palette::Red, Palette::Amber,
                                 Palette::Green, Palette::Shallows,  Palette::Sky,       Palette::Pink};

/// Darkens the wall beneath for a negative amount and lightens it for a positive one.
Color Tone(float amount) { return (amount < 0 ? Colors::Black : Colors::White).WithAlpha(std::abs(amount)); }

Painting Toned(const std::function<float(Vec2)>& toneAt) {
    Painting tile(kTileSize, kTileSize);
    tile.Shade(tile.Whole(), [&](Vec2 at, Color) { return Tone(toneAt(at / static_cast<float>(kTileSize))); });
    return tile;
}

float Blotches(Vec2 at, int across) {
    return TilingNoise(at * static_cast<float>(across), Int2{across}, across) - 0.5f;
}

/// Rows of stones, every other one shifted by half a stone.
Painting Courses(Int2 count, float joint, float jointTone, float variety, float lap = 0) {
    Painting tile(kTileSize, kTileSize);
    Random random(count.x);
    const Vec2 size = tile.Whole().Size() / Vec2(count);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Drawn before the loop over `wrap`, so both halves of a stone that crosses the edge
            // have one tone.
            const Color tone = Tone(random.Range(-variety, variety / 2));
            // Shifted rows run over the right edge, and the copy one tile to the left fills the
            // gap at the other side. With 8 stones of 32 pixels, the last one covers 240 to 272
            // and its copy -16 to 16.
            for (const float wrap : {0, -kTileSize}) {
                const Rect stone{(column + row % 2 * 0.5f) * size.x + wrap, row * size.y, size.x, size.y};
                // The tiny negative amounts make Tone choose black at both ends; a plain 0 would
                // start the gradient from white.
                tile.Fill(stone, tone).Gradient(stone, Tone(-0.001f), Tone(-lap - 0.001f));
                tile.Fill({stone.x, stone.y, stone.width, joint}, Tone(jointTone));
                tile.Fill({stone.x, stone.y + joint, joint, stone.height - joint}, Tone(jointTone));
            }
        }
    }
    return tile;
}

float Ripples(Vec2 at) {
    const float swell = TilingNoise(at * Vec2{5, 9} + Blotches(at, 8) * 0.7f, {5, 9});
    // Bright lines follow the contour where the swell passes 0.5 and are gone about 0.045 to
    // either side. The second factor breaks them up, as it is 0 wherever the blotches are
    // negative.
    const float crest = SmoothStep(1, 0, std::abs(swell - 0.5f) * 22) * Clamp01(Blotches(at, 6) * 4);
    return 0.24f * crest + 0.07f * (swell - 0.6f);
}

Painting FadingBeam() {
    Painting beam(kTileSize, kTileSize);
    beam.Shade(beam.Whole(),
               [](Vec2 at, Color) { return Palette::LampLight.Shaded(0.55f * Square(1 - at.y / kTileSize)); });
    return beam;
}

}  // namespace

float MetresPerRepeat(Surface surface) {
    switch (surface) {
        case Surface::Water: return 26;
        case Surface::Grain: return 22;
        case Surface::Paving: return 8;
        case Surface::Planks:
        case Surface::RoofTiles:
        case Surface::Corrugated:
        case Surface::Bricks: return 4;
        default: return 0;
    }
}

Int2 SizeOfPainting(Surface surface) {
    if (surface == Surface::Glow) return {kNeonSlots, 1};
    if (surface == Surface::Signs) return kSignSheetSize;
    return Int2{IsFacade(surface) ? kFacadeCellPixels * kFacadeCells : kTileSize};
}

// For surfaces with HasTexture. Plain, Glow and Beam would fall through to PaintFacade.
Painting PaintSurface(Surface surface) {
    switch (surface) {
        case Surface::Signs: return PaintSigns();
        case Surface::Water: return Toned(Ripples);
        case Surface::Grain:
            return Toned([](Vec2 at) {
                return 0.045f * Blotches(at, 4) + 0.04f * Blotches(at, 17) + 0.05f * Blotches(at, 110) - 0.03f;
            });
        case Surface::Paving: return Courses({8, 8}, 1, -0.13f, 0.055f);
        case Surface::Planks: return Courses({1, 12}, 2, -0.3f, 0.12f);
        case Surface::RoofTiles: return Courses({10, 8}, 1.5f, -0.12f, 0.1f, 0.2f);
        case Surface::Corrugated: return Toned([](Vec2 at) { return 0.09f * (std::sin(at.x * 10 * kTau) - 0.8f); });
        case Surface::Bricks: return Courses({8, 16}, 1.5f, 0.16f, 0.14f);
        default: return PaintFacade(surface);
    }
}

Painting PaintNightGlow(Surface surface) {
    if (IsFacade(surface)) return PaintLitWindows(surface);
    // Signs shine with their own colours, on top of the light that they throw on themselves.
    if (surface == Surface::Signs) return PaintSigns().Premultiply(0.5f);
    if (surface == Surface::Beam) return FadingBeam();
    Painting swatches(kNeonSlots, 1, Colors::Black);
    for (int i = 0; i < std::ssize(kNeonColors); ++i) swatches.Set(i, 0, kNeonColors[i]);
    return swatches;
}

Shape Glowing(Shape shape, Neon light) {
    // The middle of the swatch, so that no neighbour bleeds in: Warm is slot 1 and gets u = 1.5 /
    // 16. The shape's own coordinates are lost.
    for (ShapeVertex& vertex : shape.Vertices) vertex.Uv = {(static_cast<int>(light) + 0.5f) / kNeonSlots, 0.5f};
    return shape;
}

Color ColorOf(Neon light) { return kNeonColors[static_cast<int>(light)]; }

}  // namespace Content
