#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/vector.h"

namespace Game {

/// A weighted mean of the latest samples, which start as zero. Each counts `weightCoef` times as much as the next
/// newer one, and the oldest not at all.
template <class Vector>
class MovingAverage {
public:
    explicit MovingAverage(int numSamples = 10, float weightCoef = 1) : samples(numSamples), weightCoef(weightCoef) {}

    void AddSample(Vector sample) {
        std::shift_right(samples.begin(), samples.end(), 1);
        samples.front() = sample;

        Vector sum{};
        float weight = 1, totalWeight = 0;
        for (std::size_t i = 0; i + 1 < samples.size(); ++i, weight *= weightCoef) {
            sum += samples[i] * weight;
            totalWeight += weight;
        }
        value = sum / totalWeight;
    }

    Vector GetValue() const { return value; }

    void Reset(Vector resetVal) {
        std::ranges::fill(samples, resetVal);
        value = resetVal;
    }

private:
    std::vector<Vector> samples;  ///< The newest first.
    float weightCoef;
    Vector value{};
};

using InputFilter = MovingAverage<Engine::Vec2>;
using PositionFilter = MovingAverage<Engine::Vec3>;

}  // namespace Game
