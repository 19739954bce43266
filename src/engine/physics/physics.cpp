/*
 * Answers casts and overlap queries against the world's current shapes. A ray is a sphere cast of
 * radius zero, and a line is a ray with a measured length. The overlap functions each place a
 * probe solid and share one search through the shape trees.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/geometry/proximity.h"
#include "engine/physics/world/casts.h"
#include "engine/physics/world/world.h"

namespace Engine::Physics {
namespace {

using Detail::Cast;
using Detail::Shape;
using Detail::Solid;

const Detail::ShapeIndex& Shapes() { return Use<Detail::World>().CurrentShapes(); }

// Captures the mask by value, so the filter does not depend on the caller's variable.
Detail::ShapeFilter On(LayerMask mask) {
    return [mask](const Shape& shape) { return mask.Has(shape.GetLayer()); };
}

std::vector<Ref<Collider>> Overlapping(Solid probe, Vec3 position, Quat rotation, LayerMask mask) {
    probe.Place(position, rotation);
    const Bounds region = probe.WorldBounds();
    std::vector<Ref<Collider>> found;
    // A probe of infinite or undefined size finds nothing, and the trees are not searched with
    // such bounds.
    if (!IsFinite(region.Size())) return found;
    for (const Detail::ShapeTree* tree : Shapes().Trees()) {
        tree->VisitWithin(
            region,
            [&](const Shape& shape) {
                // The cheap layer test comes first, so the exact geometry test runs only for
                // wanted layers.
                if (mask.Has(shape.GetLayer()) && Overlap(probe, shape.Geometry())) found.emplace_back(shape.Owner);
            },
            mask);
    }
    return found;
}

}  // namespace

void SetLayersCollide(LayerMask first, LayerMask second, bool collide) {
    Use<Detail::World>().Shapes.SetLayersCollide(first, second, collide);
}

bool LayersCollide(Layer first, Layer second) { return Use<Detail::World>().Shapes.PartnersOf(first).Has(second); }

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    return SphereCast(origin, 0, direction, length, mask);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask) {
    // The direction may be any length, as the cast normalises it. From (0, 0, 0) to (0, 0, 5) it
    // travels 5; equal ends give a zero direction and no hit.
    return Raycast(from, to - from, Distance(from, to), mask);
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    return SphereCastAll(origin, 0, direction, length, mask);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask mask) {
    return Cast{Ray(origin, direction), length, radius, mask}.First(Shapes(), On(mask));
}

std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length, LayerMask mask) {
    return Cast{Ray(origin, direction), length, radius, mask}.All(Shapes(), On(mask));
}

// Hits at equal distances keep the order they came in.
void SortNearestFirst(std::vector<RaycastHit>& hits) { std::ranges::stable_sort(hits, {}, &RaycastHit::Distance); }

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    return Overlapping(Solid::Sphere(radius), center, kNoRotation, mask);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask) {
    return Overlapping(Solid::Box(halfSize), center, rotation, mask);
}

std::vector<Ref<Collider>> OverlapCapsule(Vec3 start, Vec3 end, float radius, LayerMask mask) {
    // A capsule is given by half its line about its middle: ends (0, 0, 0) and (0, 2, 0) become
    // the half line (0, 1, 0) placed at (0, 1, 0). The line is already in world axes, so no
    // rotation is needed.
    return Overlapping(Solid::Capsule((end - start) / 2.0f, radius), (start + end) / 2.0f, kNoRotation, mask);
}

}  // namespace Engine::Physics
