#pragma once

#include <array>

#include "game/game.h"

namespace Game {

/// Gradient noise around 0, the same in every run.
class Perlin {
public:
    Perlin();

    float Noise(float x, float y) const;

private:
    static constexpr int kCells = 256;

    std::array<int, kCells> permutation;
    std::array<Vec2, kCells> gradients;
};

/// Octaves of noise, each weighted by the one before it.
class FractalNoise {
public:
    FractalNoise(float inH, float inLacunarity, float inOctaves, const Perlin& noise = {});

    float HybridMultifractal(float x, float y, float offset) const;

private:
    Perlin noise;
    float lacunarity;
    float octaves;
    float exponent;  ///< The same for every octave.
};

namespace SmoothRandom {

const FractalNoise& Get();
/// Wanders around zero as game time passes.
Vec3 GetVector3(float speed);

}  // namespace SmoothRandom
}  // namespace Game
