#include "engine/physics/geometry/patch.h"

#include <algorithm>

namespace Engine::Detail {
namespace {

// Cosines of the angle between a face's normal and the direction of the gap.
constexpr float kSameDirection = 0.9995f;
constexpr float kNearlyFlat = 0.98f;

constexpr float kSamePlace = 0.005f;
/// Metres that an edge may stand out of a surface and still count as part of it.
constexpr float kSeamHeight = 0.012f;
/// A face steeper than this (as a cosine) that ends at a surface is a tile's hidden side, not a ramp.
constexpr float kHiddenSide = 0.2f;
/// A gap whose normal lies this close to a triangle's plane (as a cosine) leads out past its edge, not through it.
constexpr float kPastTheEdge = 0.01f;

using Points = boost::container::static_vector<Patch::Point, Polygon::static_capacity + 1>;

Polygon KeepBehind(const Polygon& polygon, Vec3 planePoint, Vec3 normal) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size() && kept.size() + 2 <= kept.capacity(); ++i) {
        const Vec3& from = polygon[i];
        const Vec3& to = polygon[(i + 1) % polygon.size()];
        const float fromHeight = Dot(from - planePoint, normal), toHeight = Dot(to - planePoint, normal);
        if (fromHeight <= 0) kept.push_back(from);
        const bool retracesLine = polygon.size() == 2 && i == 1;
        if ((fromHeight <= 0) != (toHeight <= 0) && !retracesLine) {
            kept.push_back(Lerp(from, to, fromHeight / (fromHeight - toHeight)));
        }
    }
    return kept;
}

/// The part of `polygon` that lies over `face`.
Polygon ClipToFace(Polygon polygon, const Facet& face) {
    const Polygon& corners = face.Corners;
    const float winding = Sign(Dot(Cross(corners[1] - corners[0], corners[2] - corners[1]), face.Normal));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 edge = corners[(i + 1) % corners.size()] - corners[i];
        polygon = KeepBehind(polygon, corners[i], Cross(edge, face.Normal) * winding);
    }
    return polygon;
}

Vec3 ProjectAlong(Vec3 point, Vec3 direction, const Facet& face) {
    return point - direction * (Dot(point - face.Corners.front(), face.Normal) / Dot(direction, face.Normal));
}

/// A capsule over a box's rounded edge still stands on the face, or two tiles would have a groove between them.
bool MeetsFace(const Solid& mover, const Gap& gap, const Facet& face) {
    // Aiming a little short of the capsule's core lets both tiles claim the seam itself.
    constexpr float kShortOfCore = 0.9f;
    const float flatness = Dot(face.Normal, gap.Normal);
    if (flatness > kSameDirection) return true;
    if (flatness < kNearlyFlat || mover.Type() != Solid::Kind::Capsule) return false;
    return !ClipToFace({gap.Point + gap.Normal * (gap.Distance + mover.Radius() * kShortOfCore)}, face).empty();
}

/// Where the two facets lie over each other, if either is flat against the other solid.
Points SharedArea(const Facet& mover, const Facet& obstacle, Vec3 normal) {
    const float moverFlatness = -Dot(mover.Normal, normal), obstacleFlatness = Dot(obstacle.Normal, normal);
    Points points;
    if (std::max(moverFlatness, obstacleFlatness) < kNearlyFlat) return points;
    if (obstacleFlatness >= std::min(moverFlatness, kSameDirection)) {
        for (const Vec3& point : ClipToFace(mover.Corners, obstacle)) {
            points.push_back({point, ProjectAlong(point, normal, obstacle)});
        }
    } else {
        for (const Vec3& point : ClipToFace(obstacle.Corners, mover)) {
            points.push_back({ProjectAlong(point, normal, mover), point});
        }
    }
    return points;
}

/// The deepest point, and then those farthest from the ones already taken.
void KeepWidestSpread(Patch& patch, const Points& candidates) {
    const auto distanceFromKept = [&](const Patch::Point& candidate) {
        float nearest = kInfinity;
        for (const Patch::Point& kept : patch.Points) {
            nearest = std::min(nearest, Distance(kept.OnMover, candidate.OnMover));
        }
        return nearest;
    };
    patch.Points.push_back(std::ranges::min(candidates, {}, [&](const auto& point) { return patch.GapAt(point); }));
    while (patch.Points.size() < patch.Points.capacity()) {
        const Patch::Point farthest = std::ranges::max(candidates, {}, distanceFromKept);
        if (distanceFromKept(farthest) < kSamePlace) break;
        patch.Points.push_back(farthest);
    }
}

bool IsBuried(const Patch& patch, const Patch& surface) {
    const float agreement = Dot(patch.Normal, surface.Normal);
    if (!surface.OnFace || surface.Points.empty()) return false;
    if (agreement < -kHiddenSide || (patch.OnFace && agreement > kHiddenSide)) return false;
    return std::ranges::all_of(patch.Points, [&](const Patch::Point& point) {
        return Dot(point.OnObstacle - surface.Points.front().OnObstacle, surface.Normal) < kSeamHeight;
    });
}

/// A mesh's triangles face the open side. What has sunk into one from there, its middle already behind it, goes back
/// out the front: the shortest way out, on through, would leave it under the surface, which then holds it down. What
/// moves towards the front came from behind, as a man rising into a canopy's roof from under it does, and is held back
/// there rather than pulled up through the roof. What stands beside it, its core clear of the triangle and nowhere over
/// it, has sunk into nothing: a man on the sand by a deck, the line through his middle ending just over the deck's
/// bottom, only touches that bottom's edge with his roundness, and goes out past it rather than up through the deck.
Gap OutOfTheFront(const Solid& mover, Vec3 motion, const Solid& obstacle, const Gap& gap) {
    if (obstacle.Type() != Solid::Kind::Triangle || gap.Distance >= 0) return gap;
    const Triangle& corners = obstacle.Corners();
    const Vec3 front = Normalized(Cross(corners[1], corners[2]));
    if (Dot(gap.Normal, front) > -kPastTheEdge || Dot(mover.Position() - obstacle.Position(), front) >= 0) return gap;
    if (Dot(motion, front) > 0) return gap;
    const bool coreIsClear = gap.Distance + mover.Radius() > 0;
    if (coreIsClear && ClipToFace(mover.FacetTowards(front).Corners, obstacle.FacetTowards(front)).empty()) return gap;
    const Vec3 deepest = mover.Position() + mover.CoreSupport(-front) - front * mover.Radius();
    const float height = Dot(deepest - obstacle.Position(), front);
    return {height, front, deepest - front * height};
}

}  // namespace

std::optional<Patch> FindPatch(const Solid& mover, Vec3 motion, const Solid& obstacle, float reach) {
    Gap gap = OutOfTheFront(mover, motion, obstacle, MeasureGap(mover, obstacle));
    Vec3 travel;
    // What lies ahead is met at the real place of impact; its present direction would make a near miss a hit.
    if (gap.Distance > kContactOffset) {
        if (const auto impact = Sweep(mover, motion, obstacle, gap)) {
            travel = motion * impact->Fraction;
            gap = impact->Closest;
        } else if (gap.Distance > reach) {
            return {};
        }
    }

    const Facet ground = obstacle.FacetTowards(gap.Normal);
    Patch patch{.Normal = gap.Normal, .OnFace = MeetsFace(mover, gap, ground)};
    if (patch.OnFace) patch.Normal = ground.Normal;
    Facet sole = mover.FacetTowards(-patch.Normal);
    for (Vec3& corner : sole.Corners) corner += travel;

    Points points = SharedArea(sole, ground, patch.Normal);
    const auto isDeeperThan = [&](float depth) { return [&, depth](const auto& p) { return patch.GapAt(p) < depth; }; };
    points.erase(std::partition(points.begin(), points.end(), isDeeperThan(reach + Length(motion))), points.end());
    if (std::ranges::none_of(points, isDeeperThan(gap.Distance + kSamePlace))) {
        const Vec3 onCore = gap.Point + gap.Normal * (gap.Distance + mover.Radius());
        const Vec3 onMover = onCore - patch.Normal * mover.Radius();
        points.push_back({onMover, patch.OnFace ? ProjectAlong(onMover, patch.Normal, ground) : gap.Point});
    }
    KeepWidestSpread(patch, points);
    for (Patch::Point& point : patch.Points) point.OnMover -= travel;
    return patch;
}

void SmoothSeams(std::span<Patch* const> patches) {
    for (Patch* patch : patches) {
        const auto buries = [patch](const Patch* surface) { return IsBuried(*patch, *surface); };
        if (std::ranges::any_of(patches, buries)) patch->Points.clear();
    }
}

}  // namespace Engine::Detail
