#pragma once

#include "game/game.h"

namespace Game {

namespace Math {

/// Radians: x is the heading from +z towards +x, y the elevation.
inline Vec2 ToSpherical(Vec3 dir) { return {std::atan2(dir.x, dir.z), std::atan2(dir.y, Length(XZ(dir)))}; }
inline Vec3 ToCartesian(Vec2 rot) {
    return FromXZ(Vec2(std::sin(rot.x), std::cos(rot.x)) * std::cos(rot.y), std::sin(rot.y));
}
inline Vec3 VectorXZ(Vec3 v) { return Normalized(Horizontal(v)); }
/// Without its roll.
inline Quat CorrectRotationUp(Quat q) { return LookRotation(q * kForward); }

}  // namespace Math

/// Blends for floats and vectors, with t from 0 to 1.
namespace Interpolation {

template <class T>
T Lerp(T a, T b, float t) {
    return a * (1 - t) + b * t;
}
template <class T>
T LerpS(T a, T b, float t) {
    return Interpolation::Lerp(a, b, t * t * (3 - 2 * t));
}
/// Starts briskly and arrives softly.
template <class T>
T LerpS2(T a, T b, float t) {
    return Interpolation::Lerp(a, b, t + t * t - t * t * t);
}
/// Runs backwards: b at 0, a at 1.
template <class T>
T LerpS3(T a, T b, float t) {
    return Interpolation::LerpS2(b, a, t);
}

}  // namespace Interpolation
}  // namespace Game
