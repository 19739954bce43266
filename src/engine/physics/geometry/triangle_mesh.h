#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace Engine::Detail {

using Triangle = std::array<Vec3, 3>;
using TriangleVisitor = std::function<void(const Triangle&)>;

struct Hull {
    struct Face {
        Vec3 Normal;
        std::vector<Vec3> Corners;
    };

    Hull Scaled(Vec3 scale) const;

    std::vector<Vec3> Corners;
    std::vector<Face> Faces;
};

/// A mesh's triangles. Their search tree and their convex hull are each made on first use.
class TriangleMesh {
public:
    TriangleMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    ~TriangleMesh();

    const Bounds& LocalBounds() const { return bounds; }
    const Hull& ConvexHull();

    void VisitWithin(const Bounds& region, const TriangleVisitor& visit);
    /// The triangles that a box of `extents` may meet on its way.
    void VisitAlong(Vec3 from, Vec3 to, Vec3 extents, const TriangleVisitor& visit);

private:
    struct Tree;
    Tree& SearchTree();

    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    std::unique_ptr<Tree> tree;
    std::optional<Hull> hull;
};

}  // namespace Engine::Detail
