#pragma once

#include <boost/container/static_vector.hpp>

#include "engine/physics/geometry/triangle_mesh.h"

namespace Engine::Detail {

/// Room for a face of 16 corners that has been clipped by another.
using Polygon = boost::container::static_vector<Vec3, 40>;

/// The side of a solid that looks a certain way: a polygon, a capsule's line or a sphere's point.
struct Facet {
    Polygon Corners;
    Vec3 Normal;  ///< Zero unless it is a polygon.
};

/// A piece of geometry somewhere in the world. All but a mesh are convex: a core, rounded by a radius.
class Solid {
public:
    enum class Kind { Capsule, Box, Hull, Triangle, Mesh };

    static Solid Sphere(float radius) { return Capsule(kZero, radius); }
    /// The centres of its caps lie at plus and minus `halfLine`.
    static Solid Capsule(Vec3 halfLine, float radius);
    static Solid Box(Vec3 halfSize);
    static Solid HullOf(std::shared_ptr<TriangleMesh> mesh, Vec3 scale);
    static Solid Mesh(std::shared_ptr<TriangleMesh> mesh, Vec3 scale);
    static Solid Of(const Triangle& triangle);

    Kind Type() const { return kind; }
    /// The hull of a mesh; anything else as it is.
    Solid MadeConvex() const { return kind == Kind::Mesh ? HullOf(mesh, extents) : *this; }

    void Place(Vec3 newPosition, Quat newRotation) { position = newPosition, axes = glm::mat3_cast(newRotation); }
    Vec3 Position() const { return position; }
    Vec3 ToLocal(Vec3 point) const { return (point - position) * axes; }
    const Mat3& Axes() const { return axes; }

    Bounds LocalBounds() const;
    Bounds WorldBounds() const;
    float Radius() const { return radius; }
    /// A box's half size, a capsule's half line or a mesh's scale.
    Vec3 Extents() const { return extents; }
    const Hull& Polyhedron() const { return *hull; }
    const Triangle& Corners() const { return corners; }

    /// The point of the core that lies farthest along `direction`, measured from `Position()`.
    Vec3 CoreSupport(Vec3 direction) const;
    Facet FacetTowards(Vec3 direction) const;

    /// Convex pieces that cover whatever of this lies in `region`. A box is cut down to the region, since distances
    /// to a whole street's slab would drown in rounding errors.
    void VisitPiecesWithin(const Bounds& region, const std::function<void(const Solid&)>& visit) const;
    /// A mesh's triangles, in the world, that a sphere may meet on its way.
    void VisitTrianglesAlong(Vec3 from, Vec3 to, float sphereRadius, const TriangleVisitor& visit) const;

private:
    Bounds ToLocal(const Bounds& region) const;
    Triangle ToWorld(const Triangle& triangle) const;
    Facet BoxFacet(Vec3 localDirection) const;
    Facet HullFacet(Vec3 localDirection) const;

    Kind kind = Kind::Capsule;
    Vec3 position;
    Mat3 axes{1};
    Vec3 extents;
    float radius = 0;
    Triangle corners;
    std::shared_ptr<const Hull> hull;
    std::shared_ptr<TriangleMesh> mesh;
};

}  // namespace Engine::Detail
