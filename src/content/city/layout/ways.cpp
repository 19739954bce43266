/*
 * Derives two networks from the city's layout, one for cars and one for people. RoadWays turns
 * junctions into nodes and streets into links; SidewalkWays puts nodes on the corners of
 * junctions, links them along both sides of each street, then links the corners of each junction
 * with one another. Both join nodes through Link, which keeps every link listed at both ends.
 */
#include "content/city/layout/ways.h"

#include <algorithm>

#include "content/city/layout/city_layout.h"

namespace Content {
namespace {

void Link(Ways& ways, int a, int b) {
    // Looking at one end is enough, since links are added to both ends together.
    if (std::ranges::count(ways[a].Links, b) > 0) return;
    ways[a].Links.push_back(b);
    ways[b].Links.push_back(a);
}

/// The node on the sidewalk at one corner of a junction; `quadrant` holds the signs of the way there.
int CornerNode(Ways& ways, const Junction& junction, Vec2 quadrant) {
    const Vec3 position = FromXZ(junction.Centre + quadrant * (junction.HalfSize + kWalkingLine), kGroundLevel);
    // Finds a corner that an earlier street has already made, so that streets share it. If there
    // is none, the index equals the old size, which is where the new node lands.
    const auto index = std::ranges::find(ways, position, &WayNode::Position) - ways.begin();
    if (index == std::ssize(ways)) ways.push_back({position});
    return static_cast<int>(index);
}

}  // namespace

Ways RoadWays() {
    const CityLayout& layout = Layout();
    Ways ways;
    for (const Junction& junction : layout.Junctions) {
        const auto lanesOf = [&](int street) { return layout.Streets[street].Lanes; };
        // A node has one lane count for all its links, so the narrowest street decides: where two
        // lanes meet one, the node gets 1. A junction needs at least one street, as the minimum of
        // nothing is undefined.
        ways.push_back({FromXZ(junction.Centre, kRoadLevel), lanesOf(std::ranges::min(junction.Streets, {}, lanesOf))});
    }
    // Nodes were added in the order of the junctions, so a street's junction indices serve as node
    // indices.
    for (const Street& street : layout.Streets) Link(ways, street.From, street.To);
    return ways;
}

Ways SidewalkWays() {
    const CityLayout& layout = Layout();
    Ways ways;
    for (const Street& street : layout.Streets) {
        const Junction &from = layout.Junctions[street.From], &to = layout.Junctions[street.To];
        // Swapping x and y gives the perpendicular because streets run along the axes; its sign is
        // free, as both sides are visited.
        const Vec2 along = Normalized(to.Centre - from.Centre), across{along.y, along.x};
        for (const Vec2& side : {across, -across}) {
            const int start = CornerNode(ways, from, side + along);
            Link(ways, start, CornerNode(ways, to, side - along));
        }
    }
    for (const Junction& junction : layout.Junctions) {
        for (const Vec2& arm : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
            const auto leavesThatWay = [&](int index) {
                const Street& street = layout.Streets[index];
                // The junction may be either end of the street, so the direction is judged by the
                // street's middle.
                const Vec2 middle = (layout.Junctions[street.From].Centre + layout.Junctions[street.To].Centre) / 2.0f;
                return Dot(middle - junction.Centre, arm) > 0;
            };
            // Where a street leaves this is a crossing, and a mere bend has none; elsewhere it is plain sidewalk.
            if (junction.Streets.size() < 3 && std::ranges::any_of(junction.Streets, leavesThatWay)) continue;
            const Vec2 across{arm.y, arm.x};
            // The two corners that face the arm. At a bend with streets to the east and north,
            // those arms are skipped, and the west and south sides become links.
            const int start = CornerNode(ways, junction, arm + across);
            Link(ways, start, CornerNode(ways, junction, arm - across));
        }
    }
    return ways;
}

}  // namespace Content
