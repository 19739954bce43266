#pragma once

#include <optional>

#include "game/game.h"

/// Geometry in the screen's x-y plane, for marks that stick to its edge.
namespace Game::FastMath {

/// Where the segments cross, with z taken along the first; nothing for parallel ones.
std::optional<Vec3> Intersects(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2);
/// The segment's crossing with the right, left, top or bottom edge, tried in that order; zero when there is none.
Vec3 LineIntersectionRect(Vec3 from, Vec3 to, const Rect& rect);
/// All four edges count as inside.
bool PointInRect(Vec2 point, const Rect& rect);
inline Vec3 SetVectorLength(Vec3 vector, float length) { return Normalized(vector) * length; }

}  // namespace Game::FastMath
