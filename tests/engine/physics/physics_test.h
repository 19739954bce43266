/*
 * Builds the bodies and meshes that physics tests share, on top of the scene fixture. AddBody puts
 * the collider on an object before its Rigidbody, and AddFloater relies on its default shape. Grid
 * and Pyramid return plain mesh data for a test to give to a MeshCollider.
 */
#pragma once

#include "engine/physics/mesh_collider.h"
#include "support/physics_rigs.h"
#include "support/scene_test.h"

namespace Testing {

class PhysicsTest : public SceneTest {
protected:
    template <class Shape = SphereCollider, class... Args>
    Rigidbody& AddBody(Vec3 position, Args... shapeArguments) {
        Object& object = Object::Create("Body");
        object.SetPosition(position);
        object.Add<Shape>(shapeArguments...);
        return object.Add<Rigidbody>();
    }

    /// A ball of radius 0.5 that feels no gravity.
    Rigidbody& AddFloater(Vec3 position = kZero) {
        Rigidbody& body = AddBody(position);
        body.SetUsesGravity(false);
        return body;
    }

    /// A level square of triangles from the origin, facing up.
    static CollisionMesh Grid(std::uint32_t cells, float cellSize) {
        std::vector<Vec3> vertices;
        std::vector<std::uint32_t> indices;
        for (std::uint32_t z = 0; z <= cells; ++z) {
            for (std::uint32_t x = 0; x <= cells; ++x) {
                const std::uint32_t here = z * (cells + 1) + x, ahead = here + cells + 1;
                vertices.push_back(Vec3(x, 0, z) * cellSize);
                // The last row and column only close the cells before them: Grid(3, 1) has 16
                // vertices but 9 cells of two triangles.
                if (x < cells && z < cells)
                    indices.insert(indices.end(), {here, ahead, here + 1, here + 1, ahead, ahead + 1});
            }
        }
        return {vertices, indices};
    }

    // Only the four slopes have triangles; the base exists only once a convex hull closes it.
    static CollisionMesh Pyramid() {
        return {{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {0, 1, 0}}, {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}};
    }
};

}  // namespace Testing
