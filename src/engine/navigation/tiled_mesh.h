#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "engine/navigation/navigation.h"
#include "engine/navigation/tile_baker.h"

namespace Engine {

/// The navigation mesh on Detour, baked tile by tile as queries need it.
class TiledMesh : public Tracked {
public:
    explicit TiledMesh(NavGeometry source);

    std::optional<NavHit> Sample(Vec3 point, float maxDistance, NavAreaMask areas);
    NavPath FindPath(Vec3 from, Vec3 to, NavAreaMask areas);

    /// 0 when there is no room for another obstacle.
    dtObstacleRef Carve(Vec3 center, Vec3 size, float yaw);
    void Restore(dtObstacleRef obstacle);
    /// Grows whenever an obstacle comes or goes.
    int Revision() const { return revision; }

private:
    /// Layers are mostly long runs of one value.
    struct RunLengthCoder : dtTileCacheCompressor {
        int maxCompressedSize(int size) override { return 2 * size; }
        dtStatus compress(const unsigned char* in, int size, unsigned char* out, int room, int* written) override;
        dtStatus decompress(const unsigned char* in, int size, unsigned char* out, int room, int* written) override;
    };
    struct AreaFlagger : dtTileCacheMeshProcess {
        void process(dtNavMeshCreateParams* mesh, unsigned char* areas, unsigned short* flags) override;
    };
    struct Spot {
        dtPolyRef Polygon = 0;
        Vec3 Position;
    };

    void SortIntoTiles();
    void CreateDetourObjects();
    template <class Visit>
    void ForEachTile(const Bounds& bounds, Visit visit);
    /// Bakes every tile within `margin` of the segment.
    void BakeAlong(Vec3 from, Vec3 to, float margin);
    std::optional<Spot> Nearest(Vec3 point, float maxDistance, const dtQueryFilter& filter);
    NavPath Search(const Spot& start, const Spot& goal, const dtQueryFilter& filter);
    void ApplyObstacles();

    NavGeometry geometry;
    Bounds world;
    Int2 tileCount;
    std::vector<TileSource> unbaked;  ///< Row by row; emptied by baking.
    int revision = 0;

    dtTileCacheAlloc allocator;
    RunLengthCoder coder;
    AreaFlagger flagger;
    dtTileCache cache;
    dtNavMesh mesh;
    dtNavMeshQuery query;
};

}  // namespace Engine
