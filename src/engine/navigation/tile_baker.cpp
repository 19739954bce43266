#include "engine/navigation/tile_baker.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

using namespace NavSettings;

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
    const bool isGentle = std::abs(Normalized(Cross(b - a, c - a)).y) >= std::cos(kSteepestSlope * kDegToRad);
    return isGentle ? AreaId(triangle.Area) : RC_NULL_AREA;
}

Owned<rcHeightfield> Rasterise(rcContext& context, const TileSource& source, Int2 tile, const Bounds& world) {
    constexpr int kSide = kCellsPerTile + 2 * kBorderCells;
    const Vec3 min = world.Min + FromXZ(Vec2(tile) * kTile - kBorderCells * kCell);
    const Vec3 max = WithY(min + kSide * kCell, world.Max.y);
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, kSide, kSide, &min.x, &max.x, kCell, kCellHeight));
    for (const NavGeometry::Triangle* triangle : source.Triangles) {
        const auto& [a, b, c] = triangle->Corners;
        // Only surfaces at one height merge their areas: a pavement must not inherit the water's below it.
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, AreaIdOf(*triangle), *field, 1));
    }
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
        rcMarkConvexPolyArea(&context, &solid->Base[0].x, 4, bottom - kStepHeight, bottom + solid->Height - kStepHeight,
                             RC_NULL_AREA, *space);
    }
    Require(rcErodeWalkableArea(&context, kRadiusCells, *space));
    return space;
}

std::vector<unsigned char> Pack(const rcHeightfieldLayer& layer, Int2 tile, int index, dtTileCacheCompressor& coder) {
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

    // The cache reads the header from the start, padded to four bytes, and the three grids one after the other,
    // coded as one run.
    const auto headerSize = static_cast<std::size_t>(dtAlign4(static_cast<int>(sizeof header)));
    const auto cells = static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height);
    std::vector<unsigned char> grids(3 * cells);
    std::memcpy(grids.data(), layer.heights, cells);
    std::memcpy(grids.data() + cells, layer.areas, cells);
    std::memcpy(grids.data() + 2 * cells, layer.cons, cells);

    const int room = coder.maxCompressedSize(static_cast<int>(grids.size()));
    std::vector<unsigned char> packed(headerSize + static_cast<std::size_t>(room));
    std::memcpy(packed.data(), &header, sizeof header);
    int written = 0;
    Require(dtStatusSucceed(
        coder.compress(grids.data(), static_cast<int>(grids.size()), packed.data() + headerSize, room, &written)));
    packed.resize(headerSize + static_cast<std::size_t>(written));
    return packed;
}

}  // namespace

PackedLayers BakeTile(const TileSource& source, Int2 tile, const Bounds& world, dtTileCacheCompressor& coder) {
    rcContext context(false);
    const auto space = OpenSpace(context, *Rasterise(context, source, tile, world), source);
    const Owned<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    Require(rcBuildHeightfieldLayers(&context, *space, kBorderCells, kHeightCells, *layers));
    PackedLayers packed;
    for (int i = 0; i < layers->nlayers; ++i) packed.push_back(Pack(layers->layers[i], tile, i, coder));
    return packed;
}

void AddLayers(const PackedLayers& layers, dtTileCache& cache) {
    for (const std::vector<unsigned char>& layer : layers) {
        // The cache keeps every layer it is given for the rest of the run, in its own allocator's memory.
        const int size = static_cast<int>(layer.size());
        auto* data = static_cast<unsigned char*>(dtAlloc(layer.size(), DT_ALLOC_PERM));
        Require(data != nullptr);
        std::memcpy(data, layer.data(), layer.size());
        const bool added = dtStatusSucceed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr));
        if (!added) dtFree(data);
        Require(added);
    }
}

}  // namespace Engine
