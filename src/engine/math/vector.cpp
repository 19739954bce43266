/*
 * Measures, projects, limits and interpolates vectors. Slerp and RotateTowards treat direction and
 * length apart: TurnedTowards turns the direction, scalar functions blend the length, and the two
 * are multiplied. Vectors no longer than kShortestVector have no direction, so EitherIsZero
 * diverts them to a straight-line blend first.
 */
#include "engine/math/vector.h"

#include "engine/math/damping.h"
#include "engine/math/rotation.h"

namespace Engine {
namespace {

template <class V>
V Limited(V v, float maxLength) {
    const float length = Length(v);
    // (3, 4) limited to 2.5 becomes (1.5, 2). The test against 0 prevents a division by zero when
    // maxLength is negative.
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

/// The direction of `from`, turned `degrees` along the arc that leads to `to`.
Vec3 TurnedTowards(Vec3 from, Vec3 to, float degrees) {
    const Vec3 direction = Normalized(from);
    const Vec3 axis = Normalized(Cross(direction, Normalized(to)));
    return AngleAxis(degrees, axis == kZero ? AnyPerpendicular(direction) : axis) * direction;
}

bool EitherIsZero(Vec3 a, Vec3 b) { return Length(a) <= kShortestVector || Length(b) <= kShortestVector; }

}  // namespace

float Angle(Vec2 a, Vec2 b) { return Angle(Vec3(a, 0), Vec3(b, 0)); }

// Both arguments of atan2 carry the product of the two lengths, so nothing needs normalising, and
// small angles stay more precise than with acos.
float Angle(Vec3 a, Vec3 b) { return EitherIsZero(a, b) ? 0 : std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg; }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vec2 ClampLength(Vec2 v, float maxLength) { return Limited(v, maxLength); }

Vec3 ClampLength(Vec3 v, float maxLength) { return Limited(v, maxLength); }

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

Vec3 Reflect(Vec3 v, Vec3 normal) { return v - 2.0f * Project(v, normal); }

Vec3 AnyPerpendicular(Vec3 v) {
    // Leaning towards "up" makes an about-turn of a level direction stay level.
    const Vec3 perpendicular = ProjectOnPlane(kUp, v);
    // Within about 6 degrees of vertical, what is left of up is shorter than 0.1 and vanishes
    // entirely for a vertical v, so right takes its place.
    return Normalized(SqrLength(perpendicular) > 0.01f ? perpendicular : ProjectOnPlane(kRight, v));
}

Vec3 ClosestPointOnSegment(Vec3 point, Vec3 start, Vec3 end) {
    const float sqrLength = SqrLength(end - start);
    // Lerp clamps the fraction: on a segment of length 10, a point 13 along gives 130 / 100, which
    // lands on the end.
    return sqrLength == 0 ? start : Lerp(start, end, Dot(point - start, end - start) / sqrLength);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return Vec2(MoveTowards(Vec3(current, 0), Vec3(target, 0), maxStep));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    return distance == 0 || distance <= maxStep ? target : current + (target - current) * (maxStep / distance);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (EitherIsZero(from, to)) return Lerp(from, to, t);
    return TurnedTowards(from, to, Angle(from, to) * Clamp01(t)) * Lerp(Length(from), Length(to), t);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthStep) {
    if (EitherIsZero(current, target)) return MoveTowards(current, target, maxLengthStep);
    // The limit comes in radians but Angle gives degrees. Taking the smaller keeps the turn from
    // passing the target.
    const float degrees = std::min(Angle(current, target), maxRadians * kRadToDeg);
    return TurnedTowards(current, target, degrees) * MoveTowards(Length(current), Length(target), maxLengthStep);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float delta, float maxSpeed) {
    return Detail::Damp(current, target, velocity, smoothTime, delta, maxSpeed);
}

}  // namespace Engine
