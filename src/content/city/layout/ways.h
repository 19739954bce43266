#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Content {
using namespace Engine;

/// A network for the traffic's graphs to be baked from. Every link is listed at both of its ends; long ones are not
/// split.
struct WayNode {
    Vec3 Position;
    int Lanes = 1;  ///< In each direction, on every link of this node.
    std::vector<int> Links;
};
using Ways = std::vector<WayNode>;

/// One node for each junction, in the layout's order. Lanes are `kLaneWidth` wide, with no divider.
Ways RoadWays();
/// Round every block and the outer kerb, joined by the crossings.
Ways SidewalkWays();

}  // namespace Content
