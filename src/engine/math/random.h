#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/vector.h"

namespace Engine {

/// A small seeded generator with the same sequence everywhere. Art keeps its own, so that making it (or not) never
/// changes the game; rules draw from `Dice()`.
class Random {
public:
    explicit Random(std::uint64_t seed = 0);

    std::uint32_t Bits();
    /// From 0 to 1, both included.
    float Value();
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    /// `max` is included.
    float Range(float min, float max);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// One element of a container that is not empty.
    decltype(auto) Pick(const auto& choices) { return choices[Range(0, static_cast<int>(std::size(choices)))]; }

private:
    std::uint64_t state;
};

/// The game's one random source, seeded by the application.
Random& Dice();

/// Smooth 2D gradient noise from 0 to 1 with features about one unit wide.
float Noise(float x, float y);

}  // namespace Engine
