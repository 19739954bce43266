/*
 * Routes world queries to the mesh of the surface that was enabled last. That mesh is made on
 * first use and kept by its surface, so later queries share the tiles already baked. An earlier
 * surface does not take over when the latest one stops being live.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/tiled_mesh.h"

namespace Engine {
namespace {

Ref<NavSurface> latestSurface;

}  // namespace

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < Corners.size(); ++i) length += Distance(Corners[i - 1], Corners[i]);
    return length;
}

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::OnEnable() { latestSurface = this; }

TiledMesh* NavSurface::LiveMesh() {
    NavSurface* const surface = latestSurface.Get();
    if (!surface || !surface->IsLive() || !surface->Source) return nullptr;
    if (!surface->mesh) surface->mesh = std::make_unique<TiledMesh>(surface->Source());
    return surface->mesh.get();
}

std::optional<NavHit> Navigation::SamplePosition(Vec3 point, float maxDistance, NavAreaMask areas) {
    TiledMesh* const mesh = NavSurface::LiveMesh();
    // A NaN or infinite coordinate fails here, before it can reach the conversion to whole tile
    // indices.
    return mesh && IsFinite(point) ? mesh->Sample(point, maxDistance, areas) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to, NavAreaMask areas) {
    TiledMesh* const mesh = NavSurface::LiveMesh();
    return mesh && IsFinite(from) && IsFinite(to) ? mesh->FindPath(from, to, areas) : NavPath{};
}

}  // namespace Engine
