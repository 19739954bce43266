/*
 * Builds, compares and blends rotations, with angles in degrees. LookRotation falls back on
 * FromToRotation, which like Euler relies on AngleAxis; RotateTowards measures with Angle and
 * moves with Slerp. A zero axis or direction yields the identity instead of NaN.
 */
#include "engine/math/rotation.h"

namespace Engine {
namespace {

/// Rounding must not turn an angle of 0 into 359.99997.
float WrappedDegrees(float radians) {
    constexpr float kNoise = 1e-4f;
    const float degrees = radians * kRadToDeg;
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    constexpr float kGimbalLock = 1e-4f;
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float level = Length(Horizontal(forward));
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    // When forward is vertical, yaw and roll turn about the same line, so yaw takes the whole turn
    // and roll is reported as 0.
    if (level < kGimbalLock) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kNoRotation;
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    if (right == kZero) return FromToRotation(kForward, forward);
    return Normalized(glm::quat_cast(Mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const float degrees = Angle(from, to);
    const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Opposite directions have no cross product to turn about, so any perpendicular axis serves
    // for the 180 degrees. For equal directions the angle is 0 and the axis does not matter.
    return AngleAxis(degrees, axis == kZero ? AnyPerpendicular(from) : axis);
}

Quat Normalized(Quat rotation) {
    const float length = glm::length(rotation);
    return length < kShortestVector ? kNoRotation : rotation * (1 / length);
}

float Angle(Quat a, Quat b) {
    constexpr float kSameRotation = 1 - 1e-6f;
    // q and -q are the same rotation, hence the absolute value. The cutoff treats turns below
    // about 0.16 degrees as none and keeps arguments above 1 away from acos.
    const float closeness = std::abs(glm::dot(a, b));
    return closeness > kSameRotation ? 0 : 2 * std::acos(closeness) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return Normalized(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float degrees = Angle(current, target);
    // With 90 degrees to go and a limit of 30, t is 1/3. Slerp clamps t, so a larger limit stops
    // at the target.
    return degrees == 0 ? target : Slerp(current, target, maxDegrees / degrees);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
