#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/geometry/solid.h"
#include "engine/physics/world/body.h"

struct btDbvtNode;

namespace Engine::Detail {

class ShapeTree;

/// A live collider as the simulation sees it. Switching the collider off and on makes a new one.
class Shape {
public:
    enum Change : std::uint8_t { Moved = 1, Reshaped = 2, Reparented = 4, Everything = 7 };

    Shape(Collider& owner, std::uint32_t serial) : Owner(owner), Serial(serial), isTrigger(owner.IsTrigger()) {}

    /// The collider's geometry where its object is now.
    static Solid SolidOf(const Collider& collider);
    /// Catches up with the pending changes.
    void Refresh();
    void LeaveBody();

    const Solid& Geometry() const { return solid; }
    const Bounds& WorldBounds() const { return bounds; }
    const Pose& InBody() const { return inBody; }
    Body* Carrier() const { return body; }
    /// The body, unless there is none or it is kinematic.
    Body* DynamicBody() const { return body && !body->Kinematic ? body : nullptr; }
    bool IsTrigger() const { return isTrigger; }
    Layer GetLayer() const { return layer; }

    Collider& Owner;
    const std::uint32_t Serial;
    std::uint8_t Pending = 0;       ///< Changes that `Refresh` has yet to see.
    bool OverlapsAreStale = false;  ///< It has changed since the triggers were last looked at.
    Bounds Reach;                   ///< Wherever it may get to in this step.

    ShapeTree* Tree = nullptr;
    btDbvtNode* Leaf = nullptr;
    Layer LayerInTree = Layer::Default;  ///< As its tree last saw it.

private:
    void JoinNearestBody();
    void UpdatePlaceInBody(bool reshaped);

    Solid solid;
    Bounds bounds;
    Vec3 scale;
    Pose inBody;
    Body* body = nullptr;
    bool isTrigger;
    Layer layer = Layer::Default;
};

/// A shape that may be gone by the time it is wanted.
class ShapeRef {
public:
    ShapeRef() = default;
    ShapeRef(const Shape& shape) : collider(shape.Owner), serial(shape.Serial) {}

    Shape* Get() const {
        Shape* const shape = collider ? collider->Simulated() : nullptr;
        return shape && shape->Serial == serial ? shape : nullptr;
    }

private:
    Ref<Collider> collider;
    std::uint32_t serial = 0;
};

/// The same for both orders, and the same in every run.
inline std::uint64_t PairKey(const Shape& a, const Shape& b) {
    return std::uint64_t{std::min(a.Serial, b.Serial)} << 32 | std::max(a.Serial, b.Serial);
}

}  // namespace Engine::Detail
