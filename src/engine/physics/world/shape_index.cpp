/*
 * Sorts live shapes into three trees and wakes bodies whose surroundings change. `Note` only
 * queues a shape; `CatchUp` refreshes the queued ones, puts each in its tree and lists it for the
 * overlap update. Searches see a change only after `CatchUp`.
 */
#include "engine/physics/world/shape_index.h"

namespace Engine::Detail {
namespace {

/// Metres. Wide enough for a vehicle, whose wheels keep its colliders off what it stands on.
constexpr float kWakeDistance = 0.7f;

}  // namespace

std::unique_ptr<Shape> ShapeIndex::Add(Collider& collider) {
    auto shape = std::make_unique<Shape>(collider, ++lastSerial);
    Note(*shape, Shape::Everything);
    return shape;
}

void ShapeIndex::Remove(Shape& shape) {
    shape.LeaveBody();
    // A shape removed before its first refresh is in no tree and has nobody to wake.
    if (!shape.Tree) return;
    shape.Tree->Remove(shape);
    if (!shape.IsTrigger()) WakeAround(shape.WorldBounds());
}

void ShapeIndex::Note(Shape& shape, Shape::Change change) {
    // Pending bits mean it is already queued, so further changes merge into one entry.
    if (!shape.Pending) pending.emplace_back(shape);
    shape.Pending |= change;
}

void ShapeIndex::CatchUp() {
    if (pending.empty()) return;
    for (const ShapeRef& entry : pending) {
        if (Shape* shape = entry.Get()) Refresh(*shape);
    }
    pending.clear();
    for (ShapeTree* tree : {&Scenery, &Carried, &Triggers}) tree->Balance();
}

void ShapeIndex::Refresh(Shape& shape) {
    // Both must be read first, as refreshing overwrites the bounds and clears the pending changes.
    const Bounds before = shape.WorldBounds();
    const bool onlyMoved = shape.Pending == Shape::Moved;
    shape.Refresh();
    (shape.IsTrigger() ? Triggers : shape.Carrier() ? Carried : Scenery).Place(shape);
    // Listed once until the overlap update clears the flag.
    if (!std::exchange(shape.OverlapsAreStale, true)) changed.emplace_back(shape);
    if (shape.IsTrigger()) return;

    // A simulated body wakes what it runs into by itself, but not what it jumps away from.
    const bool slides = onlyMoved && shape.DynamicBody() && before.Intersects(shape.WorldBounds());
    if (!slides && !before.IsEmpty()) WakeAround(before);
    if (!shape.DynamicBody()) WakeAround(shape.WorldBounds());
}

void ShapeIndex::WakeAround(const Bounds& bounds) {
    Carried.VisitWithin(bounds.Expanded(kWakeDistance), [](Shape& shape) {
        if (Body* body = shape.DynamicBody()) body->Wake();
    });
}

void ShapeIndex::SetLayersCollide(LayerMask first, LayerMask second, bool collide) {
    const auto set = [collide](LayerMask& row, LayerMask others) {
        row = collide ? row | others : row.Without(others);
    };
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // Both rows change, so the answer is the same in either order: parting layers 2 and 5
        // takes 5 from row 2 and 2 from row 5.
        if (first.Has(static_cast<Layer>(layer))) set(partners[layer], second);
        if (second.Has(static_cast<Layer>(layer))) set(partners[layer], first);
    }
    const Bounds everywhere{Vec3(-kLargestFloat), Vec3(kLargestFloat)};
    // Scenery can be left out because two shapes without a body never meet. Noting only queues, so
    // the trees stay unaltered during the visit.
    for (const ShapeTree* tree : {&Carried, &Triggers}) {
        tree->VisitWithin(everywhere, [this](Shape& shape) { Note(shape, Shape::Reshaped); });
    }
}

void ShapeIndex::ExtendReach(const Body& body, float margin) {
    const Vec3 travel = body.Velocity * Time::kPhysicsStep;
    for (Shape* shape : body.Shapes) {
        if (shape->IsTrigger()) continue;
        shape->Reach = shape->WorldBounds().Expanded(margin);
        // Covers both ends of the way: with no margin, a side from 0 to 1 travelling 0.5 reaches
        // from 0 to 1.5.
        shape->Reach.Include(Bounds{shape->Reach.Min + travel, shape->Reach.Max + travel});
        Carried.Place(*shape);
    }
}

}  // namespace Engine::Detail
