#pragma once

#include <functional>
#include <memory>

#include "engine/math/math.h"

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

    void VisitWithin(const Bounds& region, const ShapeVisitor& visit) const;
    /// Whatever a sphere may meet along the ray. The visitor may shorten `length` as it goes.
    void VisitAlong(const Ray& ray, float radius, const float& length, const ShapeVisitor& visit) const;

private:
    std::unique_ptr<btDbvt> tree;
    int additions = 0;
};

}  // namespace Engine::Detail
