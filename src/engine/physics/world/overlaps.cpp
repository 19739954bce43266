/*
 * Remembers from step to step which pairs with at least one trigger overlap, and which hook each
 * is due. `Update` marks old pairs as staying, tests the changed shapes again and turns
 * unconfirmed pairs into exits; `SendHooks` then reports the result. The index must have caught up
 * before `Update`, since that works from its list of changed shapes.
 */
#include "engine/physics/world/overlaps.h"

#include "engine/physics/geometry/proximity.h"

namespace Engine::Detail {
namespace {

/// Who hears of a collider's overlaps, noted before any hook can re-parent it.
struct Audience {
    explicit Audience(const Shape& shape)
        : Source(shape.Owner), BodyObject(shape.Carrier() ? &shape.Carrier()->Owner.Host() : nullptr) {}

    void Tell(Hook hook, Collider& other) const {
        Hooks::SendTrigger(Source.Host(), hook, other);
        if (BodyObject && BodyObject != &Source.Host()) Hooks::SendTrigger(*BodyObject, hook, other);
    }

    Collider& Source;
    Object* BodyObject;
};

}  // namespace

void Overlaps::Update(ShapeIndex& index) {
    std::erase_if(pairs, [](const auto& entry) {
        const Pair& pair = entry.second;
        // An exit lasts for one update. A pair that lost a shape goes without one.
        return !pair.First.Get() || !pair.Second.Get() || pair.Due == Hook::TriggerExit;
    });
    for (auto& [key, pair] : pairs) {
        pair.Due = Hook::TriggerStay;
        // Pairs of unchanged shapes are kept untested; the others must be found again below. This
        // has to read the flags before the next loop clears them.
        pair.IsConfirmed = !pair.First.Get()->OverlapsAreStale && !pair.Second.Get()->OverlapsAreStale;
    }

    for (const ShapeRef& entry : index.TakeChanged()) {
        Shape* const shape = entry.Get();
        if (!shape) continue;
        const ShapeVisitor examine = [&](const Shape& other) {
            // One that is stale itself will have its turn.
            if (!other.OverlapsAreStale && index.CanMeet(*shape, other)) Examine(*shape, other);
        };
        const LayerMask partners = index.PartnersOf(shape->GetLayer());
        index.Triggers.VisitWithin(shape->WorldBounds(), examine, partners);
        if (shape->IsTrigger()) index.Carried.VisitWithin(shape->WorldBounds(), examine, partners);
        // A trigger without a body cannot meet scenery: both carriers are null, which `CanMeet`
        // rejects.
        if (shape->IsTrigger() && shape->Carrier()) index.Scenery.VisitWithin(shape->WorldBounds(), examine, partners);
        shape->OverlapsAreStale = false;
    }

    for (auto& [key, pair] : pairs) {
        if (!pair.IsConfirmed) pair.Due = Hook::TriggerExit;
    }
}

void Overlaps::Examine(const Shape& shape, const Shape& other) {
    const bool bothAreMeshes =
        shape.Geometry().Type() == Solid::Kind::Mesh && other.Geometry().Type() == Solid::Kind::Mesh;
    if (bothAreMeshes || !Overlap(shape.Geometry(), other.Geometry())) return;
    // A known pair keeps its stay, while a new one starts with the default enter.
    pairs.try_emplace(PairKey(shape, other), Pair{shape, other}).first->second.IsConfirmed = true;
}

void Overlaps::SendHooks() {
    for (const auto& [key, pair] : pairs) {
        const Shape *firstShape = pair.First.Get(), *secondShape = pair.Second.Get();
        if (!firstShape || !secondShape) continue;
        // Both audiences are noted before the first hook runs.
        const Audience first(*firstShape), second(*secondShape);
        first.Tell(pair.Due, second.Source);
        second.Tell(pair.Due, first.Source);
    }
}

}  // namespace Engine::Detail
