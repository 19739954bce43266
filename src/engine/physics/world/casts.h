#pragma once

#include "engine/physics/world/shape_index.h"

namespace Engine::Detail {

using ShapeFilter = std::function<bool(const Shape&)>;

/// A ray, or a sphere along one.
struct Cast {
    std::optional<RaycastHit> First(const ShapeIndex& shapes, const ShapeFilter& accepts) const;
    std::vector<RaycastHit> All(const ShapeIndex& shapes, const ShapeFilter& accepts) const;

    Ray Path;
    float Length = 0;
    float Radius = 0;
    LayerMask Layers = LayerMask::All();  ///< Beyond these, the filter turns every shape down.
};

}  // namespace Engine::Detail
