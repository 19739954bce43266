#pragma once

#include <array>

#include "engine/physics/physics.h"
#include "engine/physics/world/shape.h"
#include "engine/physics/world/shape_tree.h"

namespace Engine::Detail {

/// All live shapes. Changes are only noted as they happen, and caught up with before anyone looks.
class ShapeIndex {
public:
    ShapeIndex() { partners.fill(LayerMask::All()); }

    std::unique_ptr<Shape> Add(Collider& collider);
    void Remove(Shape& shape);
    void Note(Shape& shape, Shape::Change change);
    void CatchUp();
    /// The shapes that have changed since the last call.
    std::vector<ShapeRef> TakeChanged() { return std::exchange(changed, {}); }

    void SetLayersCollide(LayerMask first, LayerMask second, bool collide);
    LayerMask PartnersOf(Layer layer) const { return partners[static_cast<int>(layer)]; }
    /// Their layers interact, and they are neither parts of one body nor both static.
    bool CanMeet(const Shape& a, const Shape& b) const {
        return a.Carrier() != b.Carrier() && PartnersOf(a.GetLayer()).Has(b.GetLayer());
    }

    /// Lets the solid shapes of one body be found along their way in this step.
    void ExtendReach(const Body& body, float margin);

    ShapeTree Scenery;  ///< Solid and without a body.
    ShapeTree Carried;  ///< Solid and on a body.
    ShapeTree Triggers;

    std::array<const ShapeTree*, 3> Trees() const { return {&Scenery, &Carried, &Triggers}; }

private:
    void Refresh(Shape& shape);
    void WakeAround(const Bounds& bounds);

    std::array<LayerMask, kLayerCount> partners;
    std::vector<ShapeRef> pending;
    std::vector<ShapeRef> changed;
    std::uint32_t lastSerial = 0;
};

}  // namespace Engine::Detail
