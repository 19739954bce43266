/*
 * Shares one triangle mesh between colliders and makes a solid from its hull or its triangles,
 * noting a reshape only when the convex flag really changes.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/geometry/solid.h"

namespace Engine {

CollisionMesh::CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
    : triangles(std::make_shared<Detail::TriangleMesh>(std::move(vertices), std::move(indices))) {}

void MeshCollider::SetConvex(bool value) {
    if (std::exchange(convex, value) != value) NoteReshaped();
}

Detail::Solid MeshCollider::MakeSolid(Vec3 scale) const {
    return convex ? Detail::Solid::HullOf(mesh.triangles, scale) : Detail::Solid::Mesh(mesh.triangles, scale);
}

}  // namespace Engine
