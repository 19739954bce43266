/*
 * Compares, wraps and steps single floats. The angle functions build on DeltaAngle, which rests on
 * Repeat, and their results are not wrapped back into one turn.
 */
#include "engine/math/scalar.h"

#include <algorithm>

#include "engine/math/damping.h"

namespace Engine {

bool Approximately(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6f;
    // The tiny lower limit lets 0 equal 0, which the strict comparison would otherwise refuse.
    return std::abs(a - b) < std::max(kRelativeTolerance * std::max(std::abs(a), std::abs(b)), 8 * kEpsilon);
}

float Repeat(float value, float length) {
    // For -30 and 360 the floor is -1, giving 330; the clamp catches rounding past either end.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 this is 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxStep) {
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) <= maxStep ? target : current + Sign(turn) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta, float maxSpeed) {
    return Detail::Damp(current, target, velocity, smoothTime, delta, maxSpeed);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float delta, float maxSpeed) {
    // Aims at the nearest equivalent of the target: from 350 towards 10 it heads for 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, delta, maxSpeed);
}

}  // namespace Engine
