#pragma once

#include <boost/describe.hpp>
#include <memory>
#include <vector>

#include "game/game.h"

namespace Game {

struct RoadPoint;

/// One direction of a street: the way from the point that lists it to `Link`.
struct RoadLink {
    RoadPoint* Link = nullptr;
    float SpacerLineWidth = 0;  ///< Metres of divider between this direction and the other.
};

/// A point of the road or sidewalk graph. Points are shared: every neighbour links to the same one.
struct RoadPoint {
    static constexpr float NoSpeedLimit = kLargestFloat;

    /// Of the first link to `to`; 0 when there is none.
    float GetSpaceLineWidthToNode(const RoadPoint* to) const;
    /// The first link to `to`, or null.
    const RoadLink* LinkTo(const RoadPoint* to) const;

    Vec3 Point;
    std::vector<RoadLink> RoadLinks;
    int LineCount = 1;                ///< Lanes in each direction on the links that leave here.
    float SpeedLimit = NoSpeedLimit;  ///< Kilometres an hour.
};
BOOST_DESCRIBE_STRUCT(RoadLink, (), (Link, SpacerLineWidth))
BOOST_DESCRIBE_STRUCT(RoadPoint, (), (Point, RoadLinks, LineCount, SpeedLimit))

/// A whole graph: these own its points.
using RoadPoints = std::vector<std::shared_ptr<RoadPoint>>;

/// The text that stores a graph; compact, with a point as decimal separator whatever the locale.
std::string SerializeRoadPoints(const RoadPoints& points);
/// Throws for a text that does not hold a graph.
RoadPoints DeserializeRoadPoints(std::string_view text);

/// A point placed by hand in a scene, which takes its object's position when it starts.
class RoadPointObject : public Component {
public:
    std::shared_ptr<RoadPoint> Point = std::make_shared<RoadPoint>();

private:
    void OnStart() override { Point->Point = Position(); }
};

}  // namespace Game
