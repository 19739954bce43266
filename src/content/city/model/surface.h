#pragma once

#include "content/art/kit/painting.h"

namespace Content {

/// What a piece of the city is covered with. Each is one material, whose texture lies over the vertex colours.
enum class Surface {
    Plain,
    Glow,   ///< Lights up at night; see `Glowing`.
    Beam,   ///< Light in the air at night, fading along v; paint it black.
    Signs,  ///< Shop fronts, doors and posters; see `SignUv`.
    Water,

    // Laid on by `Site`, at a fixed size in the world
    Grain,
    Paving,
    Planks,
    RoofTiles,
    Corrugated,
    Bricks,

    // Walls of windows, `kFacadeCells` bays wide and as many floors high
    Shutters,
    Sashes,
    Arches,
    Tenement,
    Clapboard,
    Balconies,
    Ribbons,
    Piers,
    CurtainWall,
};

inline constexpr int kSurfaceCount = static_cast<int>(Surface::CurtainWall) + 1;
inline constexpr int kFacadeCells = 4;

constexpr bool IsFacade(Surface surface) { return surface >= Surface::Shutters; }
constexpr bool ShinesAtNight(Surface surface) {
    return IsFacade(surface) || surface == Surface::Glow || surface == Surface::Beam || surface == Surface::Signs;
}
constexpr bool HasTexture(Surface surface) { return surface >= Surface::Signs; }
/// 0 for a surface whose shapes bring their own texture coordinates.
float MetresPerRepeat(Surface surface);

Int2 SizeOfPainting(Surface surface);
/// Clear wherever the vertex colour is to show.
Painting PaintSurface(Surface surface);
/// The light that lamps and windows give at night.
Painting PaintNightGlow(Surface surface);

enum class Neon { Off, Warm, Cool, Red, Amber, Green, Teal, Blue, Pink };
class Shape;
/// For `Surface::Glow`, on which everything else stays dark.
Shape Glowing(Shape shape, Neon light);
Color ColorOf(Neon light);

}  // namespace Content
