#pragma once

#include "content/art/kit/solids.h"
#include "content/art/palette.h"

// The pieces that the gun makers share. Every gun's origin is in the fist that holds it, with the barrel along +z.
namespace Content::GunParts {

using namespace Palette;

inline constexpr float kBevel = 0.004f;

/// A pistol grip under the fist, with its trigger guard.
Shape Grip(Color color);
/// A round barrel at `height`, from `from` to `to` along z.
Shape Barrel(float height, float from, float to, float radius, Color color);
/// A lathe profile (radius, length) laid along +z at `height`.
Shape LatheAlong(const std::vector<Vec2>& profile, float height, Color color, int sides = 12);
/// A ring about the barrel's axis.
Shape Collar(float radius, float thickness, Vec3 at, Color color);
/// A shoulder stock seen from the side; its points are (z, y).
Shape Stock(const Outline& side, float width, Color color);

}  // namespace Content::GunParts
