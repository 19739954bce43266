/*
 * Drapes a picture over colliders by casting a 7 by 7 grid of rays from the object and joining the
 * hits into a mesh. The rays are cast anew in every Prepare, so each viewpoint costs 49 of them.
 */
#include "engine/render/effects/projector.h"

#include "engine/physics/physics.h"

namespace Engine {

Projector::Projector(MaterialPtr material) {
    Materials = {std::move(material)};
    CastsShadows = false;
}

Drawable Projector::Prepare(const Viewpoint&, float) {
    constexpr int kCells = 6;
    constexpr float kLift = 0.03f;  ///< Metres; keeps the picture clear of the ground between two rays.

    const float slope = std::tan(FieldOfView * kDegToRad / 2);
    std::optional<Vertex> grid[kCells + 1][kCells + 1];
    MeshData& data = mesh.Edit();
    data.Clear();
    for (int x = 0; x <= kCells; ++x) {
        for (int y = 0; y <= kCells; ++y) {
            const Vec2 uv = Vec2(x, y) / float{kCells};
            const auto hit =
                Physics::Raycast(Position(), Rotation() * Vec3((uv * 2.0f - 1.0f) * slope, 1), Range, Receivers);
            if (!hit) continue;
            grid[x][y] = Vertex{hit->Point + hit->Normal * kLift, hit->Normal, uv};
            // The three earlier corners are already decided, since the grid fills in rising x and
            // y. A cell is drawn when all four rays hit, so the picture ends at the last complete
            // cell.
            if (x == 0 || y == 0 || !grid[x - 1][y - 1] || !grid[x - 1][y] || !grid[x][y - 1]) continue;
            data.AddQuad(*grid[x - 1][y - 1], *grid[x - 1][y], *grid[x][y], *grid[x][y - 1]);
        }
    }
    return {&mesh};
}

}  // namespace Engine
