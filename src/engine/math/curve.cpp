/*
 * Evaluate folds the time into the span of the keys if the curve repeats, finds the two keys
 * around it and blends them with a cubic. Linear and Eased build the same keys and differ only in
 * their tangents.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace Engine {
namespace {

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    // Zero at both keys, this adds the tangents' slopes to a blend that is level there. From 0 to
    // 1 in one second with both tangents 1, t = 0.25 gives 0.156 + 0.094 = 0.25, a straight line.
    const float bulge = t * (1 - t) * span * (from.OutTangent * (1 - t) - to.InTangent * t);
    return SmoothStep(from.Value, to.Value, t) + bulge;
}

}  // namespace

Curve Curve::Linear(std::initializer_list<Vec2> points) {
    Curve curve = Eased(points);
    for (std::size_t i = 1; i < curve.Keys.size(); ++i) {
        Key &from = curve.Keys[i - 1], &to = curve.Keys[i];
        if (to.Time > from.Time) from.OutTangent = to.InTangent = (to.Value - from.Value) / (to.Time - from.Time);
    }
    return curve;
}

Curve Curve::Eased(std::initializer_list<Vec2> points) {
    Curve curve;
    for (const Vec2& point : points) curve.Keys.push_back({.Time = point.x, .Value = point.y});
    return curve;
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    const float start = Keys.front().Time;
    const float length = Keys.back().Time - start;
    if (Outside == Wrap::Loop) time = start + Repeat(time - start, length);
    if (Outside == Wrap::PingPong) time = start + PingPong(time - start, length);

    // The first key strictly later than `time`: where two keys share a time the second one counts,
    // and the span that Hermite divides by is never 0.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;
    return Hermite(next[-1], *next, time);
}

}  // namespace Engine
