/*
 * Moves a value toward its target as a spring that slows without swinging. The caller keeps
 * `velocity` from one call to the next.
 */
#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace Engine::Detail {

/// The exact solution of a critically damped spring over `delta`, for a float or a vector.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float delta, float maxSpeed) {
    constexpr float kShortestSmoothTime = 1e-4f;
    if (delta <= 0) return current;
    smoothTime = std::max(smoothTime, kShortestSmoothTime);

    T offset = current - target;
    const float reach = maxSpeed * smoothTime;
    // Limits the speed by pulling the target closer: with a maxSpeed of 10 and a smoothTime of
    // 0.5, at most 5 away.
    if (const float distance = glm::length(offset); distance > reach) offset *= reach / distance;

    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * delta);
    const T drift = (velocity + offset * frequency) * delta;
    const T next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * frequency) * decay;

    // Positive when `next` lies beyond the target: from 0 toward 10, reaching 10.5 gives 10 * 0.5.
    const bool overshot = current == target || glm::dot(target - current, next - target) > 0;
    if (!overshot) return next;
    velocity = T{};
    return target;
}

}  // namespace Engine::Detail
