/*
 * Turns the triangles and solids around one tile into compressed layers for the tile cache.
 * Rasterise makes a height field from the triangles, OpenSpace turns it into open floor, cuts out
 * the solids and shrinks the rest by the walker's radius, and AddLayer packs each resulting layer.
 * A failing step throws through Require, and the Recast objects are freed by their owners on the
 * way out.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

using namespace NavSettings;

// Adding a half before the cast rounds to the nearest cell, so a quotient that lands just under a
// whole number loses nothing. The three come to 20, 5 and 2 cells.
constexpr int kHeightCells = static_cast<int>(kHeight / kCellHeight + 0.5f);
constexpr int kStepCells = static_cast<int>(kStepHeight / kCellHeight + 0.5f);
constexpr int kRadiusCells = static_cast<int>(kRadius / kCell + 0.5f);

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Could not bake a tile of the navigation mesh");
}

unsigned char AreaIdOf(const NavGeometry::Triangle& triangle) {
    const auto& [a, b, c] = triangle.Corners;
    // The absolute value makes winding irrelevant: floors facing up or down both count. At 45
    // degrees the normal's height must be at least about 0.707.
    const bool isGentle = std::abs(Normalized(Cross(b - a, c - a)).y) >= std::cos(kSteepestSlope * kDegToRad);
    return isGentle ? AreaId(triangle.Area) : RC_NULL_AREA;
}

Owned<rcHeightfield> Rasterise(rcContext& context, const TileSource& source, Int2 tile, const Bounds& world) {
    constexpr int kSide = kCellsPerTile + 2 * kBorderCells;
    // The field is 64 + 2 * 5 = 74 cells wide, 18.5 m, and starts 1.25 m before the tile. Tile 1
    // thus starts 14.75 m from the world's edge instead of 16.
    const Vec3 min = world.Min + FromXZ(Vec2(tile) * kTile - kBorderCells * kCell);
    const Vec3 max = WithY(min + kSide * kCell, world.Max.y);
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, kSide, kSide, &min.x, &max.x, kCell, kCellHeight));
    for (const NavGeometry::Triangle* triangle : source.Triangles) {
        const auto& [a, b, c] = triangle->Corners;
        // Only surfaces at one height merge their areas: a pavement must not inherit the water's below it.
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, AreaIdOf(*triangle), *field, 1));
    }
    // This filter must run before the ledge filter, since it can make spans walkable again that
    // the ledge filter has ruled out.
    rcFilterLowHangingWalkableObstacles(&context, kStepCells, *field);
    rcFilterLedgeSpans(&context, kHeightCells, kStepCells, *field);
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, *field);
    return field;
}

Owned<rcCompactHeightfield> OpenSpace(rcContext& context, rcHeightfield& field, const TileSource& source) {
    Owned<rcCompactHeightfield> space(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeightCells, kStepCells, field, *space));
    for (const NavGeometry::Solid* solid : source.Solids) {
        const float bottom = solid->Base[0].y;
        // The range is lowered by one step: a solid 2 m high with its base at 0 blocks floors from
        // -0.5 to 1.5. Ground slightly below the base is blocked, while a floor on its top at 2
        // stays walkable.
        rcMarkConvexPolyArea(&context, &solid->Base[0].x, 4, bottom - kStepHeight, bottom + solid->Height - kStepHeight,
                             RC_NULL_AREA, *space);
    }
    // Eroding after the solids are marked keeps the walker's radius clear of them too, not just of
    // the floor's edges.
    Require(rcErodeWalkableArea(&context, kRadiusCells, *space));
    return space;
}

void AddLayer(const rcHeightfieldLayer& layer, Int2 tile, int index, dtTileCache& cache) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tile.x;
    header.ty = tile.y;
    header.tlayer = index;
    rcVcopy(header.bmin, layer.bmin);
    rcVcopy(header.bmax, layer.bmax);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);

    unsigned char* roomy = nullptr;
    int size = 0;
    Require(dtStatusSucceed(
        dtBuildTileCacheLayer(cache.getCompressor(), &header, layer.heights, layer.areas, layer.cons, &roomy, &size)));
    // The builder leaves room for the coder's worst case, twice the raw layer, and the cache keeps every layer it is
    // given for the rest of the run: keep only the bytes the coder wrote.
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    if (data) std::memcpy(data, roomy, static_cast<std::size_t>(size));
    dtFree(roomy);
    Require(data != nullptr);
    // With this flag the cache owns the buffer once the tile is added. If adding fails, it still
    // belongs to this function and must be freed before the throw.
    const bool added = dtStatusSucceed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr));
    if (!added) dtFree(data);
    Require(added);
}

}  // namespace

void BakeTile(const TileSource& source, Int2 tile, const Bounds& world, dtTileCache& cache) {
    rcContext context(false);
    const auto space = OpenSpace(context, *Rasterise(context, source, tile, world), source);
    const Owned<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    // The border served only to give correct results at the tile's edge and is cut off here,
    // leaving 64 cells a side. A tile without walkable floor yields no layers.
    Require(rcBuildHeightfieldLayers(&context, *space, kBorderCells, kHeightCells, *layers));
    for (int i = 0; i < layers->nlayers; ++i) AddLayer(layers->layers[i], tile, i, cache);
}

}  // namespace Engine
