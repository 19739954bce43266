/*
 * Finds a ledge with a ray forward to its face and a second one down onto its top, then sorts it
 * by height above the ground if there is head room.
 */
#include "game/character/locomotion/obstacle_helper.h"

#include "engine/physics/physics.h"
#include "engine/render/effects/debug_lines.h"

namespace Game::ObstacleHelper {
namespace {

constexpr float kProbeHeight = 0.5f;
constexpr float kBehindEdge = 0.25f;
constexpr float kHeadRoom = 2;
constexpr float kSteepFace = 0.2f;  ///< The most that a face's normal may rise.
constexpr float kLowest = 1, kMedium = 1.5f, kHighest = 3;

std::optional<RaycastHit> NearestSolid(Vec3 origin, Vec3 direction, float length, LayerMask mask,
                                       float maxRise = kInfinity) {
    DebugLines::Line(origin, origin + direction * length);
    std::vector<RaycastHit> hits = Physics::RaycastAll(origin, direction, length, mask);
    // Triggers and faces that are too flat are dropped before the nearest is picked, so they
    // cannot hide a wall behind them.
    std::erase_if(hits, [&](const RaycastHit& hit) { return hit.Collider->IsTrigger() || hit.Normal.y >= maxRise; });
    Physics::SortNearestFirst(hits);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

Obstacle FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight, LayerMask layerMask) {
    const auto face = NearestSolid(pos + kUp * kProbeHeight, dir, maxDistance, layerMask, kSteepFace);
    if (!face) return {};
    // With the ground at 0, a level `dir` and `maxHeight` 3, the face is hit at 0.5 and this ray
    // runs from 3.5 down to 0.5. A top at 1.2 gives `Height` 2.3 and `ObstacleMedium`.
    const auto top =
        NearestSolid(face->Point + dir * kBehindEdge + kUp * maxHeight, kDown, maxHeight, Physics::kQueryLayers);
    if (!top) return {};
    return {GetType(pos, top->Point), top->Point, face->Normal, top->Distance, face->Distance};
}

ObstacleType GetType(Vec3 ground, Vec3 wall) {
    using enum ObstacleType;
    constexpr float kClearOfSurface = 0.01f;
    if (NearestSolid(wall + kUp * kClearOfSurface, kUp, kHeadRoom, Physics::kQueryLayers)) return None;
    const float height = wall.y - ground.y;
    // Each limit belongs to the class above it: exactly 1 m is medium, and exactly 3 m is already
    // `None`.
    return height < kLowest ? ObstacleLow : height < kMedium ? ObstacleMedium : height < kHighest ? ObstacleHigh : None;
}

}  // namespace Game::ObstacleHelper
