/*
 * Finds crossings in the x-y plane by solving for the fraction of each segment's length at which
 * the two meet; a rectangle is treated as four such segments.
 */
#include "game/core/fast_math.h"

namespace Game::FastMath {
namespace {

float PlaneCross(Vec3 a, Vec3 b) { return a.x * b.y - a.y * b.x; }
bool IsBetween(float value, float min, float max) { return min <= value && value <= max; }

}  // namespace

// For (0,0)-(4,0) and (1,-1)-(1,1) the determinant is 4 * 2 = 8, `alongA` is 2 / 8 = 0.25 and
// `alongB` is 4 / 8 = 0.5, so they meet at (1,0).
std::optional<Vec3> Intersects(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2) {
    const Vec3 a = a2 - a1, b = b2 - b1, gap = b1 - a1;
    const float determinant = PlaneCross(a, b);
    // Also true for a segment without length and for collinear ones that overlap; the divisions
    // below need a determinant other than zero.
    if (determinant == 0) return std::nullopt;
    const float alongA = PlaneCross(gap, b) / determinant;
    const float alongB = PlaneCross(gap, a) / determinant;
    if (!IsBetween(alongA, 0, 1) || !IsBetween(alongB, 0, 1)) return std::nullopt;
    return a1 + a * alongA;
}

Vec3 LineIntersectionRect(Vec3 from, Vec3 to, const Rect& rect) {
    const Vec3 bottomLeft{rect.Min(), 0}, topRight{rect.Max(), 0};
    const Vec3 bottomRight{topRight.x, bottomLeft.y, 0}, topLeft{bottomLeft.x, topRight.y, 0};
    const std::pair<Vec3, Vec3> edges[] = {
        {bottomRight, topRight}, {bottomLeft, topLeft}, {topLeft, topRight}, {bottomLeft, bottomRight}};
    for (const auto& [start, end] : edges) {
        if (const std::optional<Vec3> crossing = Intersects(from, to, start, end)) return *crossing;
    }
    return kZero;
}

bool PointInRect(Vec2 point, const Rect& rect) {
    return IsBetween(point.x, rect.x, rect.Max().x) && IsBetween(point.y, rect.y, rect.Max().y);
}

}  // namespace Game::FastMath
