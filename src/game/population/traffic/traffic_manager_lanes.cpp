/*
 * Turns the graph of linked road points into lane lines, routes and nearest-point lookups. Cars
 * and pedestrians share the lane geometry and differ only in the sizes passed in. A route step
 * moves a traveller's pair of points one link on and settles its lane, and that pair and lane are
 * what the lane calculation takes. The closest-point searches share one linear scan over different
 * lists.
 */
#include "game/core/world/sector_manager.h"
#include "game/population/traffic/traffic_manager.h"

namespace Game {
namespace {

/// A junction is where three or more links meet.
constexpr std::size_t kJunctionLinks = 3;

struct LaneSizes {
    float Width;  ///< Of one lane.
    float Shift;  ///< How far the lanes stop short of a junction, for each lane of the point.
    float Lift;
};

// Both ends lie on the same side of the centre line. The two normals are taken looking outwards
// from the segment, so they point opposite ways, and one is subtracted while the other is added.
// Swapping `from` and `to` gives the opposite lanes on the other side.
void LaneEnds(const RoadPoint& from, const RoadPoint& to, int line, LaneSizes sizes, Vec3& startLine, Vec3& endLine) {
    // Lanes count from 1, and the half puts the line in the middle of its lane. With a width of 4,
    // a divider of 1 and a turn radius of 1, lane 1 runs 3 from the centre and lane 2 runs 7.
    const float lanesFromDivider = static_cast<float>(line) - 0.5f;
    const Vec3 direction = Normalized(to.Point - from.Point);
    const Vec3 shiftTo = TrafficManager::CrossRoadShift(to, direction, sizes.Shift);
    const Vec3 shiftFrom = TrafficManager::CrossRoadShift(from, direction, sizes.Shift);
    float radiusTo = 1, radiusFrom = 1;
    const Vec3 normalTo = TrafficManager::LineNormal(to, from, radiusTo);
    const Vec3 normalFrom = TrafficManager::LineNormal(from, to, radiusFrom);
    const float divider = TrafficManager::CalculateSpacerLineWidth(from, to);
    const Vec3 lift = kUp * sizes.Lift;
    endLine = to.Point - shiftTo - (normalTo * divider + normalTo * (sizes.Width * lanesFromDivider * radiusTo)) + lift;
    startLine = from.Point + shiftFrom +
                (normalFrom * divider + normalFrom * (sizes.Width * lanesFromDivider * radiusFrom)) + lift;
}

}  // namespace

void TrafficManager::CalcTargetPoint(const RoadPoint& from, const RoadPoint& to, int line, Vec3& startLine,
                                     Vec3& endLine) const {
    LaneEnds(from, to, line, {RoadLineSize, RoadLineSize + OffsetFromCrossRoadPoint, LinePointUpShift}, startLine,
             endLine);
}

void TrafficManager::CalcTargetSidewalkPoint(const RoadPoint& from, const RoadPoint& to, int line, Vec3& startLine,
                                             Vec3& endLine) const {
    LaneEnds(from, to, line, {SideWalkLineSize, SideWalkLineSize, 0}, startLine, endLine);
}

Vec3 TrafficManager::LineNormal(const RoadPoint& normalPoint, const RoadPoint& oppositePoint, float& turnRadius) {
    const Vec3 away = Normalized(normalPoint.Point - oppositePoint.Point);
    const auto& links = normalPoint.RoadLinks;
    // At a plain bend the normal follows the average of the incoming and outgoing directions. The
    // segments on both sides of the point work out the same line there, so with equal dividers a
    // lane continues without a gap.
    if (links.size() == 2) {
        const RoadPoint* other = links[0].Link == &oppositePoint ? links[1].Link : links[0].Link;
        const Vec3 onwards = Normalized(other->Point - normalPoint.Point);
        // The directions are unit vectors, so a straight road gives 0, raised to 1, and a
        // right-angle bend gives about 1.41, which pushes the lanes outwards to keep their
        // spacing.
        turnRadius = std::max(1.0f, Length(away - onwards));
        return Cross(Normalized(away + onwards), kUp);
    }
    turnRadius = 1;
    return Cross(away, kUp);
}

// Zero at ends and bends, so lanes reach the point itself. At a junction with 2 lanes and a shift
// of 5, they stop 10 short.
Vec3 TrafficManager::CrossRoadShift(const RoadPoint& atPoint, Vec3 lineDirection, float shiftValue) {
    if (atPoint.RoadLinks.size() < kJunctionLinks) return kZero;
    return lineDirection * shiftValue * static_cast<float>(atPoint.LineCount);
}

// The result is the same whichever point comes first. Widths of 2 and 4 on the two links give 3,
// which the lane calculation applies on each side of the centre.
float TrafficManager::CalculateSpacerLineWidth(const RoadPoint& first, const RoadPoint& second) {
    const RoadLink* there = first.LinkTo(&second);
    const RoadLink* back = second.LinkTo(&first);
    if (there && back) return (there->SpacerLineWidth + back->SpacerLineWidth) / 2;
    if (there) return there->SpacerLineWidth;
    if (back) return back->SpacerLineWidth;
    return 0;
}

// Changes all three arguments in place, or none when `to` has no links.
void TrafficManager::GetNextRoute(RoadPoint*& from, RoadPoint*& to, int& line) {
    const int linkCount = static_cast<int>(to->RoadLinks.size());
    if (linkCount == 0) return;
    int pick = Dice().Range(0, linkCount);
    // Avoids turning back by taking the next link instead. At a dead end the sole link wraps round
    // to itself, so the traveller does turn back.
    if (to->RoadLinks[pick].Link == from) pick = (pick + 1) % linkCount;
    RoadPoint* next = to->RoadLinks[pick].Link;
    from = to;
    to = next;
    // `from` is now the point just reached. A new lane is drawn when the road widens or the point
    // is no plain bend; otherwise the lane is kept and clipped, so lane 3 becomes 2 on a two-lane
    // stretch.
    if (from->LineCount < to->LineCount || from->RoadLinks.size() != 2) {
        line = Dice().Range(1, to->LineCount + 1);
    } else {
        line = std::min(line, to->LineCount);
    }
}

// A random linked point, or null when there are no links.
RoadPoint* TrafficManager::BestDestinationPoint(const RoadPoint& point) {
    if (point.RoadLinks.empty()) return nullptr;
    if (point.RoadLinks.size() < 2) return point.RoadLinks.front().Link;
    return Dice().Pick(point.RoadLinks).Link;
}

namespace {

// Squared distances order points just as real ones do and save the root. The earliest point wins a
// tie, and an empty list gives null.
RoadPoint* Closest(const std::vector<RoadPoint*>& points, Vec3 position) {
    RoadPoint* closest = nullptr;
    float best = kInfinity;
    for (RoadPoint* point : points) {
        const float distance = SqrLength(point->Point - position);
        if (distance < best) {
            best = distance;
            closest = point;
        }
    }
    return closest;
}

}  // namespace

RoadPoint* TrafficManager::FindClosestRoadPointFullSearch(Vec3 position) const {
    return Closest(listRoadPoints, position);
}

RoadPoint* TrafficManager::FindClosestPedestrianPointFullSearch(Vec3 position) const {
    return Closest(listPointsSidewalk, position);
}

// Looks only in the position's own sector, so a nearer point across the border is not considered,
// and a sector without sidewalk points gives null.
RoadPoint* TrafficManager::FindClosestPedestrianPoint(Vec3 position) const {
    const auto sector = sectorToSidewalkPoints.find(SectorManager::Instance()->GetSector(position));
    if (sector == sectorToSidewalkPoints.end()) return nullptr;
    return Closest(sector->second, position);
}

}  // namespace Game
