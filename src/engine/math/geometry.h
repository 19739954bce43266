#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace Engine {

struct Ray {
    Ray() = default;
    Ray(Vec3 origin, Vec3 direction) : Origin(origin), Direction(Normalized(direction)) {}
    Vec3 At(float distance) const { return Origin + Direction * distance; }

    Vec3 Origin;
    Vec3 Direction = kForward;
};

/// The points p with Normal . p + Offset = 0.
struct Plane {
    static Plane Through(Vec3 point, Vec3 normal);
    float SignedDistance(Vec3 point) const { return Dot(Normal, point) + Offset; }
    /// How far along the ray the plane lies; nothing when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;

    Vec3 Normal = kUp;
    float Offset = 0;
};

/// An axis-aligned box. Starts empty, so that it can be grown point by point.
struct Bounds {
    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    /// How far along the ray it enters the box: 0 from inside; nothing when it misses or the box lies behind.
    std::optional<float> Raycast(const Ray& ray) const;
    Bounds Expanded(float margin) const { return {Min - margin, Max + margin}; }
    /// The smallest box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;

    void Include(Vec3 point) { *this = {glm::min(Min, point), glm::max(Max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }

    Vec3 Min{kLargestFloat};
    Vec3 Max{-kLargestFloat};
};

/// A rectangle from its lowest corner.
struct Rect {
    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersection(const Rect& o) const { return Between(glm::max(Min(), o.Min()), glm::min(Max(), o.Max())); }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Expanded(float margin) const { return Between(Min() - margin, Max() + margin); }
    bool operator==(const Rect&) const = default;

    float x = 0, y = 0, width = 0, height = 0;
};

}  // namespace Engine
