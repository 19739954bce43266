#pragma once

#include <DetourTileCache.h>

#include <span>
#include <vector>

#include "engine/navigation/nav_geometry.h"

namespace Engine {

/// The walker that the mesh is made for, and the grid it is made on. Metres and degrees.
namespace NavSettings {
inline constexpr float kRadius = 0.5f;
inline constexpr float kHeight = 2;
inline constexpr float kStepHeight = 0.5f;
inline constexpr float kSteepestSlope = 45;
inline constexpr float kCell = 0.25f;
inline constexpr float kCellHeight = 0.1f;
inline constexpr int kCellsPerTile = 64;
inline constexpr int kBorderCells = 5;
inline constexpr float kTile = kCell * kCellsPerTile;
}  // namespace NavSettings

/// Recast keeps 0 for "not walkable".
constexpr unsigned char AreaId(NavArea area) { return static_cast<unsigned char>(static_cast<int>(area) + 1); }
constexpr NavArea AreaOf(unsigned char id) { return static_cast<NavArea>(id - 1); }

/// The part of the geometry that touches one tile or its border.
struct TileSource {
    std::vector<const NavGeometry::Triangle*> Triangles;
    std::vector<const NavGeometry::Solid*> Solids;
};

/// Turns one tile's geometry into walkable layers and adds them to the cache.
void BakeTile(const TileSource& source, Int2 tile, const Bounds& world, dtTileCache& cache);

}  // namespace Engine
