#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

namespace Detail {
class TriangleMesh;
}

/// Triangles to collide with. Copies are cheap and share the data.
class CollisionMesh {
public:
    /// Three indices to a triangle (a, b, c), whose outside is where Cross(b - a, c - a) points: rays pass through
    /// from behind. Throws when there is no triangle or an index is out of range.
    CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);

private:
    friend class MeshCollider;

    std::shared_ptr<Detail::TriangleMesh> triangles;
};

/// The triangles themselves, or their convex hull. On a body that the simulation moves it is always the hull.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(CollisionMesh mesh, bool convex = false) : mesh(std::move(mesh)), convex(convex) {}

    bool IsConvex() const { return convex; }
    void SetConvex(bool value);

private:
    Detail::Solid MakeSolid(Vec3 scale) const override;

    CollisionMesh mesh;
    bool convex;
};

}  // namespace Engine
