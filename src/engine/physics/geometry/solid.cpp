/*
 * Builds the solids that collision works with and answers for their bounds, support points, facets
 * and pieces. One class serves every kind, and the meaning of extents depends on it: half the core
 * line of a capsule, half the size of a box, the scale of a mesh or hull. Geometry is kept
 * relative to position; multiplying by axes from the left turns it into world axes, and from the
 * right turns it back. Convex kinds are a core with a radius around it, while a mesh is handed out
 * as single triangles.
 */
#include "engine/physics/geometry/solid.h"

#include <algorithm>

namespace Engine::Detail {
namespace {

/// Rounded edges keep the cores of resting solids apart, where distances are cheap and exact.
constexpr float kEdgeRounding = 0.01f;
// The least radius, half size and scale, so that nothing collapses and divisions by the scale stay
// finite.
constexpr float kThinnest = 1e-3f;
constexpr std::size_t kMostFacetCorners = 16;
/// Metres by which a cut box outreaches the region, so that no cut side is ever the nearest.
constexpr float kCutAllowance = 1;

// Multiplying a box's size by the absolute rotation gives the size of the upright box around the
// turned one.
Mat3 Absolute(const Mat3& m) { return {glm::abs(m[0]), glm::abs(m[1]), glm::abs(m[2])}; }

Vec3 Invertible(Vec3 scale) {
    // Only the magnitude is raised, so mirroring survives.
    for (int axis = 0; axis < 3; ++axis) scale[axis] = Sign(scale[axis]) * std::max(std::abs(scale[axis]), kThinnest);
    return scale;
}

Bounds Spanning(Vec3 a, Vec3 b) { return {glm::min(a, b), glm::max(a, b)}; }

template <class Points>
Vec3 Farthest(const Points& points, Vec3 direction) {
    return std::ranges::max(points, {}, [direction](Vec3 point) { return Dot(point, direction); });
}

}  // namespace

Solid Solid::Capsule(Vec3 halfLine, float radius) {
    Solid solid;
    solid.extents = halfLine;
    solid.radius = std::max(radius, kThinnest);
    return solid;
}

Solid Solid::Box(Vec3 halfSize) {
    Solid solid;
    solid.kind = Kind::Box;
    solid.extents = glm::max(glm::abs(halfSize), kThinnest);
    // The rounding is at most half the thinnest half size, so the core keeps some volume. Half
    // sizes of 0.5 give a radius of 0.01; a plate with a half thickness of 0.004 gets 0.002.
    solid.radius = std::min({2 * kEdgeRounding, solid.extents.x, solid.extents.y, solid.extents.z}) / 2;
    return solid;
}

Solid Solid::Mesh(std::shared_ptr<TriangleMesh> mesh, Vec3 scale) {
    Solid solid;
    solid.kind = Kind::Mesh;
    solid.extents = Invertible(scale);
    solid.mesh = std::move(mesh);
    return solid;
}

Solid Solid::HullOf(std::shared_ptr<TriangleMesh> mesh, Vec3 scale) {
    Solid solid = Mesh(mesh, scale);
    solid.kind = Kind::Hull;
    solid.radius = kEdgeRounding / 2;
    // Without scaling, the pointer refers to the mesh's own hull but shares ownership of the mesh,
    // which keeps both alive. Any other scale needs a hull of its own.
    solid.hull = scale == kOne ? std::shared_ptr<const Hull>(mesh, &mesh->ConvexHull())
                               : std::make_shared<const Hull>(mesh->ConvexHull().Scaled(solid.extents));
    return solid;
}

Solid Solid::Of(const Triangle& triangle) {
    Solid solid;
    solid.kind = Kind::Triangle;
    solid.position = triangle[0];
    // Corners relative to the first one stay small wherever the triangle lies.
    solid.corners = {kZero, triangle[1] - triangle[0], triangle[2] - triangle[0]};
    return solid;
}

Bounds Solid::LocalBounds() const {
    switch (kind) {
        case Kind::Capsule: return Spanning(-extents, extents).Expanded(radius);
        case Kind::Box: return {-extents, extents};
        case Kind::Triangle: {
            Bounds bounds = Spanning(corners[0], corners[1]);
            bounds.Include(corners[2]);
            return bounds;
        }
        // A negative scale swaps minimum and maximum, and Spanning puts them back in order.
        default: return Spanning(mesh->LocalBounds().Min * extents, mesh->LocalBounds().Max * extents).Expanded(radius);
    }
}

Bounds Solid::WorldBounds() const {
    // Spanning the turned line itself is tighter than boxing the turned local bounds, as is done
    // for the other kinds.
    if (kind == Kind::Capsule) return Spanning(position - axes * extents, position + axes * extents).Expanded(radius);
    const Bounds local = LocalBounds();
    return Bounds::Around(position + axes * local.Center(), Absolute(axes) * local.Size());
}

// The farthest point of the core in that direction, in world axes but relative to position. The
// radius is left out, so callers add it themselves. A plain mesh has no hull and must not get
// here.
Vec3 Solid::CoreSupport(Vec3 direction) const {
    const Vec3 local = direction * axes;
    switch (kind) {
        case Kind::Capsule: return axes * (extents * Sign(Dot(extents, local)));
        case Kind::Box: return axes * ((extents - radius) * Vec3(Sign(local.x), Sign(local.y), Sign(local.z)));
        case Kind::Triangle: return Farthest(corners, direction);
        default: return axes * Farthest(hull->Corners, local);
    }
}

Facet Solid::BoxFacet(Vec3 localDirection) const {
    const Vec3 weight = glm::abs(localDirection);
    // The face whose axis has the largest share of the direction.
    const int axis = weight.x > std::max(weight.y, weight.z) ? 0 : weight.y > weight.z ? 1 : 2;
    Facet facet;
    Vec3 u, v;
    facet.Normal[axis] = Sign(localDirection[axis]);
    u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
    // The four corners run around the face in order, as polygon clipping needs. For +y the normal
    // is (0, 1, 0), u is z and v is x, so u + v gives the corner (1, 1, 1) * extents.
    for (const Vec3& corner : {u + v, u - v, -u - v, v - u}) facet.Corners.push_back((facet.Normal + corner) * extents);
    return facet;
}

Facet Solid::HullFacet(Vec3 localDirection) const {
    if (hull->Faces.empty()) return {};
    const Hull::Face& face = *std::ranges::max_element(
        hull->Faces, {}, [&](const Hull::Face& candidate) { return Dot(candidate.Normal, localDirection); });
    Facet facet{.Normal = face.Normal};
    // Skips corners evenly to stay within the limit: 40 corners give a stride of 1 + 39 / 16 = 3,
    // which keeps 14 of them.
    const std::size_t stride = 1 + (face.Corners.size() - 1) / kMostFacetCorners;
    for (std::size_t i = 0; i < face.Corners.size(); i += stride) {
        // The hull's corners belong to the core, so they are raised to the rounded surface.
        facet.Corners.push_back(face.Corners[i] + face.Normal * radius);
    }
    return facet;
}

Facet Solid::FacetTowards(Vec3 direction) const {
    const Vec3 local = direction * axes;
    Facet facet;
    if (kind == Kind::Capsule) {
        // A capsule's facet is the line along its side, or a single point for a sphere. The
        // direction must have unit length for this to lie on the surface.
        facet.Corners.push_back(extents + local * radius);
        if (extents != kZero) facet.Corners.push_back(local * radius - extents);
    } else if (kind == Kind::Triangle) {
        const Vec3 normal = Normalized(Cross(corners[1], corners[2]));
        // The normal is turned to the side asked for, so a caller that needs the front must pass
        // the front's direction.
        facet = {Polygon(corners.begin(), corners.end()), normal * Sign(Dot(normal, local))};
    } else {
        facet = kind == Kind::Box ? BoxFacet(local) : HullFacet(local);
    }
    for (Vec3& corner : facet.Corners) corner = position + axes * corner;
    facet.Normal = axes * facet.Normal;
    return facet;
}

Bounds Solid::ToLocal(const Bounds& region) const {
    // The result encloses the turned region and is usually larger, so it can let in too much but
    // leaves nothing out.
    return Bounds::Around(ToLocal(region.Center()), region.Size() * Absolute(axes));
}

Triangle Solid::ToWorld(const Triangle& triangle) const {
    Triangle world;
    for (int i = 0; i < 3; ++i) world[i] = position + axes * (triangle[i] * extents);
    const bool isMirrored = extents.x * extents.y * extents.z < 0;
    // An odd number of negative scales reverses the winding, which would turn the front to the
    // back; swapping two corners restores it.
    if (isMirrored) std::swap(world[1], world[2]);
    return world;
}

void Solid::VisitPiecesWithin(const Bounds& region, const std::function<void(const Solid&)>& visit) const {
    // The other kinds are passed on whole, without a test against the region.
    if (kind != Kind::Box && kind != Kind::Mesh) return visit(*this);
    const Bounds local = ToLocal(region);
    if (!local.Intersects(LocalBounds())) return;

    if (kind == Kind::Mesh) {
        return mesh->VisitWithin(Spanning(local.Min / extents, local.Max / extents), [&](const Triangle& triangle) {
            const Solid piece = Of(ToWorld(triangle));
            // The search used the looser local box, so each triangle is checked again against the
            // real region.
            if (piece.WorldBounds().Intersects(region)) visit(piece);
        });
    }
    // Cuts a large box down to the part near the region, which keeps the solver's numbers small.
    // With a half size of 500 and a local region from -1 to 1, the piece runs from -2 to 2 on that
    // axis.
    const Bounds cut{glm::max(local.Min - kCutAllowance, -extents), glm::min(local.Max + kCutAllowance, extents)};
    Solid piece = *this;
    piece.position += axes * cut.Center();
    piece.extents = cut.Extents();
    visit(piece);
}

void Solid::VisitTrianglesAlong(Vec3 from, Vec3 to, float sphereRadius, const TriangleVisitor& visit) const {
    // The search runs in the mesh's unscaled space, so the radius is divided by the scale on each
    // axis. The small addition gives even a bare ray some thickness.
    mesh->VisitAlong(ToLocal(from) / extents, ToLocal(to) / extents, (sphereRadius + kThinnest) / glm::abs(extents),
                     [&](const Triangle& triangle) { visit(ToWorld(triangle)); });
}

}  // namespace Engine::Detail
