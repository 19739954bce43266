#pragma once

#include "engine/physics/geometry/proximity.h"

namespace Engine::Detail {

/// Solids that are closer than this many metres count as touching.
inline constexpr float kContactOffset = 0.02f;

/// Where a moving solid touches a convex obstacle, or is about to within the step.
struct Patch {
    struct Point {
        Vec3 OnMover;
        Vec3 OnObstacle;
        float Impulse = 0;
    };

    /// How far the mover may still come; negative when it is too deep already.
    float GapAt(const Point& point) const { return Dot(point.OnMover - point.OnObstacle, Normal); }
    bool IsTouching(const Point& point) const { return point.Impulse > 0 || GapAt(point) < kContactOffset; }

    Vec3 Normal;          ///< Towards the mover.
    bool OnFace = false;  ///< The normal is that of one of the obstacle's faces, not of an edge or a corner.
    boost::container::static_vector<Point, 4> Points;
};

/// `motion` is the mover's travel in this step as the obstacle sees it, and `reach` the distance within which
/// anything may be met whatever the motion.
std::optional<Patch> FindPatch(const Solid& mover, Vec3 motion, const Solid& obstacle, float reach);

/// Where tiles or triangles meet, their edges lie buried in the surface that the mover slides on, and would trip it.
/// This empties the patches on such edges.
void SmoothSeams(std::span<Patch* const> patches);

}  // namespace Engine::Detail
