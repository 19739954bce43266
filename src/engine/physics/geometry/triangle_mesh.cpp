/*
 * Keeps a mesh's vertices and indices, and finds the triangles near a box or its path as well as
 * the convex hull. The constructor checks the data once, and everything after relies on that. The
 * Bullet tree and the hull are built by the first call that needs them and then kept.
 */
#include "engine/physics/geometry/triangle_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/geometry/bullet_math.h"

namespace Engine::Detail {
namespace {

// Refers to the visitor without copying it, so it must not outlive the query it is made for.
struct Forwarder : btTriangleCallback {
    explicit Forwarder(const TriangleVisitor& visit) : Visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override {
        Visit({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }

    const TriangleVisitor& Visit;
};

Hull::Face FaceAround(const btConvexHullComputer& computer, const btConvexHullComputer::Edge& first) {
    Hull::Face face;
    const btConvexHullComputer::Edge* edge = &first;
    do {
        face.Corners.push_back(FromBullet(computer.vertices[edge->getSourceVertex()]));
        edge = edge->getNextEdgeOfFace();
    } while (edge != &first);

    // Adds up a fan of triangles from the first corner, so thin slivers weigh little. A unit
    // square gives (0, 0, 1) twice, and the sum (0, 0, 2) is then normalised.
    const Vec3 base = face.Corners.front();
    for (std::size_t i = 2; i < face.Corners.size(); ++i) {
        face.Normal += Cross(face.Corners[i - 1] - base, face.Corners[i] - base);
    }
    // A face without area keeps its zero normal; normalising it would divide by zero.
    if (SqrLength(face.Normal) > 0) face.Normal = glm::normalize(face.Normal);
    return face;
}

}  // namespace

Hull Hull::Scaled(Vec3 scale) const {
    Hull scaled = *this;
    for (Vec3& corner : scaled.Corners) corner *= scale;
    for (Face& face : scaled.Faces) {
        // Normals take the inverse scale to stay square to the face: under (2, 1, 1) the plane x +
        // y = 1 becomes x/2 + y = 1, so its normal leans towards y.
        face.Normal = Normalized(face.Normal / scale);
        for (Vec3& corner : face.Corners) corner *= scale;
    }
    return scaled;
}

// Bullet reads the mesh's own arrays through pointers, so the vectors must not change once this
// exists. `Data` has to come before `Shape`, which is built from it.
struct TriangleMesh::Tree {
    Tree(std::vector<Vec3>& vertices, std::vector<std::uint32_t>& indices)
        : Data(static_cast<int>(indices.size() / 3), reinterpret_cast<int*>(indices.data()), 3 * sizeof(int),
               static_cast<int>(vertices.size()), &vertices.front().x, sizeof(Vec3)),
          Shape(&Data, /*useQuantizedAabbCompression=*/true) {}

    btTriangleIndexVertexArray Data;
    btBvhTriangleMeshShape Shape;
};

TriangleMesh::TriangleMesh(std::vector<Vec3> meshVertices, std::vector<std::uint32_t> meshIndices)
    : vertices(std::move(meshVertices)), indices(std::move(meshIndices)) {
    // The empty test comes first because an empty range has no maximum. Passing all three also
    // proves that there is a first vertex, which the tree and the hull take the address of.
    if (indices.empty() || indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw std::invalid_argument("A collision mesh needs whole triangles of its own vertices");
    }
    for (const Vec3& vertex : vertices) {
        if (!IsFinite(vertex)) throw std::invalid_argument("A collision mesh needs finite vertices");
        bounds.Include(vertex);
    }
}

// Stands here because `unique_ptr` can only delete a `Tree` whose definition is known.
TriangleMesh::~TriangleMesh() = default;

TriangleMesh::Tree& TriangleMesh::SearchTree() {
    if (!tree) tree = std::make_unique<Tree>(vertices, indices);
    return *tree;
}

const Hull& TriangleMesh::ConvexHull() {
    if (hull) return *hull;
    btConvexHullComputer computer;
    computer.compute(&vertices.front().x, sizeof(Vec3), static_cast<int>(vertices.size()), 0, 0);
    hull.emplace();
    for (int i = 0; i < computer.vertices.size(); ++i) hull->Corners.push_back(FromBullet(computer.vertices[i]));
    for (int i = 0; i < computer.faces.size(); ++i) {
        // `faces` holds one edge index for each face, and the walk finds the rest.
        hull->Faces.push_back(FaceAround(computer, computer.edges[computer.faces[i]]));
    }
    return *hull;
}

// The region is in the mesh's own unscaled space. The tree compares bounding boxes, so a visited
// triangle may still miss it.
void TriangleMesh::VisitWithin(const Bounds& region, const TriangleVisitor& visit) {
    Forwarder forwarder(visit);
    SearchTree().Shape.processAllTriangles(&forwarder, ToBullet(region.Min), ToBullet(region.Max));
}

void TriangleMesh::VisitAlong(Vec3 from, Vec3 to, Vec3 extents, const TriangleVisitor& visit) {
    Forwarder forwarder(visit);
    SearchTree().Shape.performConvexcast(&forwarder, ToBullet(from), ToBullet(to), ToBullet(-extents),
                                         ToBullet(extents));
}

}  // namespace Engine::Detail
