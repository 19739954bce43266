#pragma once

#include <glm/glm.hpp>

#include "engine/math/scalar.h"

namespace Engine {

// Left-handed: x right, y up, z forward. Vectors start as zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};

/// Shorter vectors have no direction.
inline constexpr float kShortestVector = 1e-5f;

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float SqrLength(Vec2 v) { return Dot(v, v); }
inline float SqrLength(Vec3 v) { return Dot(v, v); }
/// Beware of `v.length()`: that is GLM's number of components.
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

/// Zero stays zero.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > kShortestVector ? v / length : Vec2{};
}
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortestVector ? v / length : kZero;
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }

inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 Horizontal(Vec3 v) { return WithY(v, 0); }
/// Seen from above: (x, z).
inline Vec2 XZ(Vec3 v) { return {v.x, v.z}; }
inline Vec3 FromXZ(Vec2 v, float y = 0) { return {v.x, y, v.y}; }

inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Approximately(Vec3 a, Vec3 b) { return SqrLength(a - b) < Square(kShortestVector); }

/// Degrees clockwise from +z, seen from above.
inline float Heading(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }
/// Degrees between two directions, 0 to 180; 0 when one of them is zero.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
/// Positive when turning `from` about `axis` by that many degrees leads to `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 v, Vec3 normal);
/// Some unit vector at a right angle to `v`.
Vec3 AnyPerpendicular(Vec3 v);
Vec3 ClosestPointOnSegment(Vec3 point, Vec3 start, Vec3 end);

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// Turns the direction along the arc and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthStep);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float delta, float maxSpeed = kInfinity);

}  // namespace Engine
