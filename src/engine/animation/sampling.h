#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Engine::Detail {

inline RootMotion Mix(const RootMotion& a, const RootMotion& b, float t) {
    return {LerpUnclamped(a.Offset, b.Offset, t), LerpUnclamped(a.Yaw, b.Yaw, t)};
}

/// Rotations come out unnormalised; the builder keeps neighbouring ones in one hemisphere.
template <class T>
T Mix(const T& a, const T& b, float t) {
    return a * (1 - t) + b * t;
}

/// `samples` is not empty and `phase` lies between 0 and 1.
template <class T>
T SampleEvenly(const std::vector<T>& samples, float phase) {
    const int last = static_cast<int>(samples.size()) - 1;
    if (last == 0) return samples[0];
    const float place = phase * static_cast<float>(last);
    const int before = std::min(static_cast<int>(place), last - 1);
    return Mix(samples[before], samples[before + 1], place - static_cast<float>(before));
}

}  // namespace Engine::Detail
