/*
 * Turns game time into a smooth wander for camera effects. GetVector3 reads one shared
 * FractalNoise along three lanes, one for each axis, and that noise sums ever finer octaves of
 * Perlin noise. Nothing changes after construction, so two effects with the same speed tremble
 * alike in the same frame.
 */
#include "game/camera/effects/smooth_random.h"

#include <numeric>

namespace Game {

Perlin::Perlin() {
    Random random;
    for (Vec2& gradient : gradients) gradient = Normalized(Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)});
    std::iota(permutation.begin(), permutation.end(), 0);
    // Swaps alone keep each index from 0 to 255 in the table exactly once, so a lookup in
    // gradients stays in range.
    for (int& entry : permutation) std::swap(entry, permutation[random.Range(0, kCells)]);
}

float Perlin::Noise(float x, float y) const {
    const Int2 cell{FloorToInt(x), FloorToInt(y)};
    const Vec2 within = Vec2{x, y} - Vec2(cell);
    // The mask wraps negative cells too: -1 reads entry 255, and the pattern repeats every 256
    // cells.
    const auto shuffled = [this](int index) { return permutation[index & (kCells - 1)]; };
    const auto corner = [&](int dx, int dy) {
        return Dot(gradients[shuffled(shuffled(cell.x + dx) + cell.y + dy)], within - Vec2(dx, dy));
    };
    const auto row = [&](int dy) { return SmoothStep(corner(0, dy), corner(1, dy), within.x); };
    return SmoothStep(row(0), row(1), within.y);
}

FractalNoise::FractalNoise(float inH, float inLacunarity, float inOctaves, const Perlin& noise)
    : noise(noise), lacunarity(inLacunarity), octaves(inOctaves), exponent(std::pow(inLacunarity, -inH)) {}

float FractalNoise::HybridMultifractal(float x, float y, float offset) const {
    const int wholeOctaves = static_cast<int>(octaves);
    float result = 0, weight = 1;
    for (int octave = 0; octave < std::max(wholeOctaves, 1); ++octave) {
        weight = std::min(weight, 1.0f) * (noise.Noise(x, y) + offset) * exponent;
        result += weight;
        x *= lacunarity;
        y *= lacunarity;
    }
    // With 8.36 octaves the loop adds eight, and this line adds 0.36 of a ninth, which is not
    // scaled by weight.
    return result + (octaves - wholeOctaves) * noise.Noise(x, y) * exponent;
}

const FractalNoise& SmoothRandom::Get() {
    static const FractalNoise noise(1.27f, 2.04f, 8.36f);
    return noise;
}

Vec3 SmoothRandom::GetVector3(float speed) {
    constexpr float kCellsPerSecond = 0.01f;
    constexpr Vec3 kLanes{15.73f, 63.94f, 0.2f};
    const float t = Time::Now() * kCellsPerSecond * speed;
    const auto along = [t](float lane) { return Get().HybridMultifractal(t, lane, 0); };
    return {along(kLanes.x), along(kLanes.y), along(kLanes.z)};
}

}  // namespace Game
