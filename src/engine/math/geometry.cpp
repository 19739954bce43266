/*
 * Casts rays against planes and boxes, and tests and transforms boxes. Hit distances count in
 * lengths of the ray's direction, which the constructor of `Ray` normalizes.
 */
#include "engine/math/geometry.h"

namespace Engine {

Plane Plane::Through(Vec3 point, Vec3 normal) {
    normal = Normalized(normal);
    return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(Normal, ray.Direction);
    // Also leaves out a ray that runs within the plane itself.
    if (std::abs(approach) < kShortestVector) return std::nullopt;
    const float distance = -SignedDistance(ray.Origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    if (IsEmpty()) return std::nullopt;
    // Starting at 0 makes a ray from inside enter at 0, and a box behind fail because it is left
    // before 0.
    float enter = 0, leave = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.Origin[axis], along = ray.Direction[axis];
        // Parallel to these two faces, the ray is between them all along or never, and a division
        // could be by 0.
        if (std::abs(along) < kShortestVector) {
            if (origin < Min[axis] || origin > Max[axis]) return std::nullopt;
            continue;
        }
        const float a = (Min[axis] - origin) / along, b = (Max[axis] - origin) / along;
        // A negative direction swaps a and b, hence min and max.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return *this;
    // Absolute values keep the sides from cancelling out: a unit cube turned 45 degrees about z
    // becomes 0.71 + 0.71 = 1.41 wide.
    const Mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(Vec3(matrix * Vec4(Center(), 1)), spread * Size());
}

}  // namespace Engine
