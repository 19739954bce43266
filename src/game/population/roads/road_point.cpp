/*
 * Finds the links of a baked point and turns whole graphs into text and back through the engine's
 * serializer, using the two types stored below.
 */
#include "game/population/roads/road_point.h"

#include "engine/serial/serializer.h"

namespace Game {
namespace {

const Serial::Stored<RoadPoint> kStoredRoadPoint("Game.Traffic.RoadPoint");
const Serial::Stored<RoadLink> kStoredRoadLink("Game.Traffic.RoadLink");

}  // namespace

const RoadLink* RoadPoint::LinkTo(const RoadPoint* to) const {
    for (const RoadLink& link : RoadLinks) {
        if (link.Link == to) return &link;
    }
    return nullptr;
}

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint* to) const {
    const RoadLink* link = LinkTo(to);
    // 0 can also be the width of a real link; LinkTo tells the two cases apart.
    return link ? link->SpacerLineWidth : 0;
}

std::string SerializeRoadPoints(const RoadPoints& points) { return Serial::Write(points); }

RoadPoints DeserializeRoadPoints(std::string_view text) { return Serial::Read<RoadPoints>(text); }

}  // namespace Game
