/*
 * Bakes a navigation mesh tile by tile and answers point, path and hole requests on it. The
 * constructor sorts the geometry into lists per tile and sets up Detour. BakeAlong later takes a
 * tile's list, leaves it empty and feeds the baked layers through the cache into the mesh.
 * Nearest, FindPath and Carve call it before they ask Detour, which knows only baked ground. Holes
 * are obstacles in the cache, and ApplyObstacles brings the mesh up to date before the caller goes
 * on.
 */
#include "engine/navigation/tiled_mesh.h"

#include <DetourNavMeshBuilder.h>

#include <algorithm>

namespace Engine {
namespace {

using namespace NavSettings;

// A polygon's id has 22 bits for the two of these.
constexpr int kMostLayers = 1 << 14;
// The two take 14 and 8 bits. With 32-bit references that leaves 10 for Detour's salt, the fewest
// its init accepts.
constexpr int kMostPolygonsPerLayer = 1 << 8;

constexpr int kMostObstacles = 256;
constexpr int kMostSearchNodes = 16384;
constexpr int kMostPathPolygons = 2048;
constexpr int kMostCorners = 256;

/// How far from the straight line a path is sought: the wider band only when the narrow one holds no way.
constexpr float kSearchMargins[] = {16, 80};

dtQueryFilter FilterFor(NavAreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areas.Bits);
    return filter;
}

Bounds BoundsOf(std::span<const Vec3> points) {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    return bounds;
}

}  // namespace

// Writes pairs of count and value, with a count of at most 255 to fit a byte: 300 equal bytes
// become 255, v, 45, v. Input without repeats doubles in size, which is what maxCompressedSize
// reserves, and the output buffer must have that room.
dtStatus TiledMesh::RunLengthCoder::compress(const unsigned char* in, int size, unsigned char* out, int, int* written) {
    *written = 0;
    for (int i = 0, run; i < size; i += run) {
        for (run = 1; run < 255 && i + run < size && in[i + run] == in[i];) ++run;
        out[(*written)++] = static_cast<unsigned char>(run);
        out[(*written)++] = in[i];
    }
    return DT_SUCCESS;
}

dtStatus TiledMesh::RunLengthCoder::decompress(const unsigned char* in, int size, unsigned char* out, int room,
                                               int* written) {
    *written = 0;
    for (int i = 0; i + 1 < size; i += 2) {
        // Checked before the run is written, so a run that does not fit fails without going past
        // the buffer.
        if (*written + in[i] > room) return DT_FAILURE;
        std::fill_n(out + *written, in[i], in[i + 1]);
        *written += in[i];
    }
    return DT_SUCCESS;
}

void TiledMesh::AreaFlagger::process(dtNavMeshCreateParams* mesh, unsigned char* areas, unsigned short* flags) {
    // The flags use the same mask bits that FilterFor includes, which is how a query's areas
    // select polygons.
    for (int i = 0; i < mesh->polyCount; ++i) flags[i] = NavAreaMask(AreaOf(areas[i])).Bits;
}

template <class Visit>
void TiledMesh::ForEachTile(const Bounds& bounds, Visit visit) {
    const auto tileAt = [this](Vec3 point) { return glm::floor(XZ(point - world.Min) / kTile); };
    // The uneven clamps make a box outside the world visit nothing. In a world 3 tiles wide, a box
    // beyond the far edge gives first 3 and last 2, and one before the near edge gives first 0 and
    // last -1.
    const Int2 first(glm::clamp(tileAt(bounds.Min), Vec2(0), Vec2(tileCount)));
    const Int2 last(glm::clamp(tileAt(bounds.Max), Vec2(-1), Vec2(tileCount - 1)));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) visit(Int2(x, y), unbaked[y * tileCount.x + x]);
    }
}

TiledMesh::TiledMesh(NavGeometry source) : geometry(std::move(source)) {
    // Starting from the origin gives empty geometry a world of some size too, and so at least one
    // tile.
    world.Include(kZero);
    for (const auto& triangle : geometry.Triangles) world.Include(BoundsOf(triangle.Corners));
    world = world.Expanded(kHeight);
    tileCount = Int2(glm::ceil(XZ(world.Size()) / kTile));
    SortIntoTiles();
    CreateDetourObjects();
}

void TiledMesh::SortIntoTiles() {
    constexpr float kBorder = kBorderCells * kCell;
    unbaked.resize(static_cast<std::size_t>(tileCount.x) * tileCount.y);
    // The lists hold pointers into the geometry member, so its vectors must not change afterwards.
    // Boxes grow by the 1.25 m border, so an item near an edge is listed in each tile whose border
    // it touches.
    for (const auto& triangle : geometry.Triangles) {
        ForEachTile(BoundsOf(triangle.Corners).Expanded(kBorder),
                    [&](Int2, TileSource& tile) { tile.Triangles.push_back(&triangle); });
    }
    for (const auto& solid : geometry.Solids) {
        ForEachTile(BoundsOf(solid.Base).Expanded(kBorder),
                    [&](Int2, TileSource& tile) { tile.Solids.push_back(&solid); });
    }
}

void TiledMesh::CreateDetourObjects() {
    const dtTileCacheParams layers{.orig = {world.Min.x, world.Min.y, world.Min.z},
                                   .cs = kCell,
                                   .ch = kCellHeight,
                                   .width = kCellsPerTile,
                                   .height = kCellsPerTile,
                                   .walkableHeight = kHeight,
                                   .walkableRadius = kRadius,
                                   .walkableClimb = kStepHeight,
                                   .maxSimplificationError = 1.3f,
                                   .maxTiles = kMostLayers,
                                   .maxObstacles = kMostObstacles};
    // Origin and tile size must match the cache's, 64 cells of 0.25 m being 16 m, so that a tile
    // index means the same place in both.
    const dtNavMeshParams tiles{.orig = {world.Min.x, world.Min.y, world.Min.z},
                                .tileWidth = kTile,
                                .tileHeight = kTile,
                                .maxTiles = kMostLayers,
                                .maxPolys = kMostPolygonsPerLayer};
    // The cache keeps pointers to the allocator, coder and flagger, and the query keeps one to the
    // mesh. These are members declared ahead of their users and so are destroyed after them.
    if (dtStatusFailed(cache.init(&layers, &allocator, &coder, &flagger)) || dtStatusFailed(mesh.init(&tiles)) ||
        dtStatusFailed(query.init(&mesh, kMostSearchNodes))) {
        throw std::runtime_error("Could not create the navigation mesh");
    }
}

void TiledMesh::BakeAlong(Vec3 from, Vec3 to, float margin) {
    // Slightly more than half a tile's diagonal, about 11.3 m, so the circle around the centre
    // covers the corners. A tile that reaches into the band is not missed, though one just outside
    // may be baked as well.
    constexpr float kTileRadius = kTile * 0.7072f;
    ForEachTile(BoundsOf(std::array{from, to}).Expanded(margin), [&](Int2 tile, TileSource& source) {
        // Empty means either baked already or nothing to walk on.
        if (source.Triangles.empty()) return;
        const Vec3 center = Horizontal(world.Min) + FromXZ((Vec2(tile) + 0.5f) * kTile);
        const Vec3 onLine = ClosestPointOnSegment(center, Horizontal(from), Horizontal(to));
        if (Distance(center, onLine) > margin + kTileRadius) return;
        // The list is emptied as it is handed over, so a tile is baked at most once and its layers
        // are not added twice.
        BakeTile(std::exchange(source, {}), tile, world, cache);
        cache.buildNavMeshTilesAt(tile.x, tile.y, &mesh);
    });
}

std::optional<TiledMesh::Spot> TiledMesh::Nearest(Vec3 point, float maxDistance, const dtQueryFilter& filter) {
    // Widening by steps keeps a generous limit from baking the whole world.
    const float limit = std::min(maxDistance, Distance(point, world.Center()) + Length(world.Extents()));
    for (float reach = std::min(limit, Navigation::kSnapDistance);; reach = std::min(limit, 2 * reach)) {
        BakeAlong(point, point, reach);
        Spot spot;
        const Vec3 extents(reach);
        query.findNearestPoly(&point.x, &extents.x, &filter, &spot.Polygon, &spot.Position.x);
        // Detour searches a box, whose corners lie farther away than the reach. A hit 3 m off on
        // two axes is 4.24 m away and is refused at reach 4, as something nearer may lie outside
        // the box.
        if (spot.Polygon != 0 && Distance(spot.Position, point) <= reach) return spot;
        if (!(reach < limit)) return std::nullopt;
    }
}

std::optional<NavHit> TiledMesh::Sample(Vec3 point, float maxDistance, NavAreaMask areas) {
    const std::optional<Spot> spot = Nearest(point, maxDistance, FilterFor(areas));
    if (!spot) return std::nullopt;
    unsigned char area = 0;
    mesh.getPolyArea(spot->Polygon, &area);
    return NavHit{spot->Position, AreaOf(area)};
}

NavPath TiledMesh::FindPath(Vec3 from, Vec3 to, NavAreaMask areas) {
    const dtQueryFilter filter = FilterFor(areas);
    const std::optional<Spot> start = Nearest(from, Navigation::kSnapDistance, filter);
    const std::optional<Spot> goal = Nearest(to, Navigation::kSnapDistance, filter);
    NavPath path;
    if (!start || !goal) return path;
    // A partial result from the narrow band is replaced by that of the wide one. Tiles baked for
    // the first stay, so the second bakes only what is new.
    for (const float margin : kSearchMargins) {
        BakeAlong(from, to, margin);
        path = Search(*start, *goal, filter);
        if (path.State == NavPath::Status::Complete) break;
    }
    return path;
}

NavPath TiledMesh::Search(const Spot& start, const Spot& goal, const dtQueryFilter& filter) {
    std::array<dtPolyRef, kMostPathPolygons> corridor;
    int length = 0;
    query.findPath(start.Polygon, goal.Polygon, &start.Position.x, &goal.Position.x, &filter, corridor.data(), &length,
                   kMostPathPolygons);
    if (length == 0) return {};

    Vec3 end;
    // When the goal is out of reach, the corridor ends at another polygon, and the path must end
    // on that one, at its point nearest to the goal.
    query.closestPointOnPoly(corridor[length - 1], &goal.Position.x, &end.x, nullptr);
    std::array<Vec3, kMostCorners> corners;
    int count = 0;
    const dtStatus status = query.findStraightPath(&start.Position.x, &end.x, corridor.data(), length, &corners[0].x,
                                                   nullptr, nullptr, &count, kMostCorners);
    if (count == 0) return {};
    // A corridor cut off at its limit does not end in the goal's polygon, and too many corners set
    // the status detail. Both count as partial.
    const bool arrives = corridor[length - 1] == goal.Polygon && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    return {arrives ? NavPath::Status::Complete : NavPath::Status::Partial, {corners.begin(), corners.begin() + count}};
}

dtObstacleRef TiledMesh::Carve(Vec3 center, Vec3 size, float yaw) {
    // Carving comes after the mesh was shrunk by the walker's radius, and must reach the ground under a car.
    const Vec3 extents = size * 0.5f + Vec3(kRadius, kStepHeight, kRadius);
    // The ground must be baked first, because an obstacle is applied to the tiles that exist when
    // it is added. Half the horizontal diagonal covers the box at any yaw.
    BakeAlong(center, center, Length(XZ(extents)));
    dtObstacleRef obstacle = 0;
    cache.addBoxObstacle(&center.x, &extents.x, yaw * kDegToRad, &obstacle);
    ApplyObstacles();
    return obstacle;
}

void TiledMesh::Restore(dtObstacleRef obstacle) {
    cache.removeObstacle(obstacle);
    ApplyObstacles();
}

void TiledMesh::ApplyObstacles() {
    // One update rebuilds only part of the affected tiles, so it is repeated until nothing is
    // pending. The next query then sees the change.
    for (bool upToDate = false; !upToDate;) cache.update(0, &mesh, &upToDate);
    ++revision;
}

}  // namespace Engine
