#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace Engine {

/// Starts as the identity. `a * b` turns by b, then by a; `a * v` turns a vector. Constructed as (w, x, y, z).
using Quat = glm::quat;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Degrees, applied z, x, y. Positive pitch is nose down, positive yaw turns right.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
/// Each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
inline Quat Yaw(float degrees) { return AngleAxis(degrees, kUp); }
/// Turns +z onto `forward`. The identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
/// The identity for a zero quaternion.
Quat Normalized(Quat rotation);
inline bool IsFinite(Quat q) { return std::isfinite(q.x + q.y + q.z + q.w); }

/// Degrees between two rotations; exactly 0 when they are nearly equal.
float Angle(Quat a, Quat b);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = kOne);

}  // namespace Engine
