/*
 * Finds the shapes that a ray or a swept sphere meets, either the nearest or all of them. Both
 * queries turn down unusable casts, visit each tree of the index, filter its shapes before the
 * costlier geometric test, and describe a hit by its shape, body and object.
 */
#include "engine/physics/world/casts.h"

#include "engine/physics/geometry/proximity.h"

namespace Engine::Detail {
namespace {

constexpr float kLongestCast = 10'000;

bool GoesAnywhere(const Cast& cast) {
    // A length that is not a number fails the comparison with zero, while an infinite one passes
    // and is cut to kLongestCast later.
    return IsFinite(cast.Path.Origin) && IsFinite(cast.Path.Direction) && cast.Path.Direction != kZero &&
           cast.Length > 0 && std::isfinite(cast.Radius);
}

std::optional<SurfaceHit> CastOn(const Shape& shape, const Cast& cast, float length) {
    return cast.Radius > 0 ? CastSphere(cast.Path, cast.Radius, length, shape.Geometry())
                           : CastRay(cast.Path, length, shape.Geometry());
}

RaycastHit Describe(const Shape& shape, const SurfaceHit& hit) {
    Rigidbody* const body = shape.Carrier() ? &shape.Carrier()->Owner : nullptr;
    // A shape without a body reports its own object, and one with a body reports the body's.
    return {hit.Point, hit.Normal, hit.Distance, shape.Owner, body, body ? body->Host() : shape.Owner.Host()};
}

}  // namespace

std::optional<RaycastHit> Cast::First(const ShapeIndex& shapes, const ShapeFilter& accepts) const {
    if (!GoesAnywhere(*this)) return {};
    const Shape* nearest = nullptr;
    SurfaceHit best{.Distance = std::min(Length, kLongestCast)};
    const ShapeVisitor test = [&](const Shape& shape) {
        if (!accepts(shape)) return;
        // Each hit shortens the cast for the shapes that follow, so a later hit replaces the
        // nearest without comparing distances.
        if (const auto hit = CastOn(shape, *this, best.Distance)) nearest = &shape, best = *hit;
    };
    for (const ShapeTree* tree : shapes.Trees()) tree->VisitAlong(Path, Radius, best.Distance, test, Layers);
    return nearest ? std::optional(Describe(*nearest, best)) : std::nullopt;
}

std::vector<RaycastHit> Cast::All(const ShapeIndex& shapes, const ShapeFilter& accepts) const {
    std::vector<RaycastHit> hits;
    if (!GoesAnywhere(*this)) return hits;
    const float length = std::min(Length, kLongestCast);
    const ShapeVisitor test = [&](const Shape& shape) {
        if (!accepts(shape)) return;
        if (const auto hit = CastOn(shape, *this, length)) hits.push_back(Describe(shape, *hit));
    };
    for (const ShapeTree* tree : shapes.Trees()) tree->VisitAlong(Path, Radius, length, test, Layers);
    // The hits stand in the order in which the trees were visited, not by distance.
    return hits;
}

}  // namespace Engine::Detail
