#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/layer.h"

struct btDbvt;

namespace Engine::Detail {

class Shape;

using ShapeVisitor = std::function<void(Shape&)>;

/// Finds shapes by their `Reach`. Visitors must not add, move or remove any.
class ShapeTree {
public:
    ShapeTree();
    ~ShapeTree();

    /// Adds the shape or updates it, taking it from any other tree.
    void Place(Shape& shape);
    void Remove(Shape& shape);
    /// Rebuilds the tree after many additions, which leave it lopsided.
    void Balance();

    /// Shapes on other layers than `layers` may be left out.
    void VisitWithin(const Bounds& region, const ShapeVisitor& visit, LayerMask layers = LayerMask::All()) const;
    /// Whatever a sphere may meet along the ray. The visitor may shorten `length` as it goes.
    void VisitAlong(const Ray& ray, float radius, const float& length, const ShapeVisitor& visit,
                    LayerMask layers = LayerMask::All()) const;

private:
    /// A node of the tree as a search reads it: in order, each followed by its branch.
    struct Stop {
        Vec3 Min;
        std::uint32_t After;  ///< Where the search goes on when it skips this node's branch.
        Vec3 Max;
        LayerMask Layers;  ///< Of the shapes in its branch.
        Shape* Leaf;       ///< Null for a branch.
    };

    /// The tree laid out in one run of memory, which searches read much faster than its scattered nodes. Null
    /// while laying it out again would cost more than the searches that it may serve before the next change.
    const std::vector<Stop>* Route() const;
    LayerMask LayOut(const void* node) const;
    template <class Test>
    void Search(const Test& test, const ShapeVisitor& visit, LayerMask layers) const;
    void Changed();

    std::unique_ptr<btDbvt> tree;
    int additions = 0;
    mutable std::vector<Stop> route;
    mutable bool isRouteStale = true;
    mutable int searchesSinceChange = 0;
};

}  // namespace Engine::Detail
