#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/geometry.h"

namespace Content {
using namespace Engine;

/// A closed loop in a plane that does not cross itself. The makers here run anticlockwise (x right, y up); whatever
/// takes an outline accepts either sense.
using Outline = std::vector<Vec2>;

/// With an even number of sides it has a flat top and bottom.
Outline Ellipse(Vec2 radii, int sides, Vec2 centre = {});
/// Between an ellipse (`squareness` 2) and a rectangle (10 or so): the section of a torso or a car.
Outline Squircle(Vec2 radii, float squareness, int sides, Vec2 centre = {});
Outline Corners(Rect rect);
/// One step a corner makes a chamfer.
Outline Rounded(const Outline& outline, float radius, int steps = 1);
inline Outline RoundedRect(Vec2 size, float radius, int steps = 1) {
    return Rounded(Corners({-size.x / 2, -size.y / 2, size.x, size.y}), radius, steps);
}
/// Completes the right half (x >= 0, listed from one end to the other) with its mirror image.
Outline Symmetric(const Outline& rightHalf);
/// Every edge moved inwards; outwards for a negative distance.
Outline Inset(const Outline& outline, float distance);
/// A smooth closed curve through the points, with `steps` edges from each to the next.
Outline SmoothLoop(const Outline& points, int steps);

/// Joins a hole to the loop round it by a slit of no width, so that `Triangulate` leaves the hole open.
Outline WithHole(const Outline& outer, const Outline& hole);

/// Positive when it runs anticlockwise.
float SignedArea(const Outline& outline);
Outline Anticlockwise(Outline outline);
bool Encloses(const Outline& outline, Vec2 point);
float DistanceToSegment(Vec2 point, Vec2 start, Vec2 end);
float DistanceToEdge(const Outline& outline, Vec2 point);
Rect BoundsOf(const Outline& outline);
/// Three indices a triangle, in the outline's own sense. It may be concave.
std::vector<std::uint32_t> Triangulate(const Outline& outline);

}  // namespace Content
