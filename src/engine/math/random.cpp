/*
 * Draws repeatable pseudo-random numbers and computes 2D gradient noise. Each draw goes through
 * Bits, which advances the state, so the order and number of calls decide what comes later. Noise
 * touches no generator: it hashes lattice cells with Scramble, so equal coordinates give equal
 * values.
 */
#include "engine/math/random.h"

namespace Engine {
namespace {

/// The SplitMix64 finaliser: every input bit changes half of the output.
std::uint64_t Scramble(std::uint64_t x) {
    x = (x ^ x >> 30) * 0xbf58476d1ce4e5b9;
    x = (x ^ x >> 27) * 0x94d049bb133111eb;
    return x ^ x >> 31;
}

float Slope(int cellX, int cellY, Vec2 offset) {
    constexpr float kDiagonal = 0.70710678f;
    constexpr Vec2 kGradients[] = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                                   {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
    // Both coordinates pass through 32 unsigned bits, or the sign extension of a negative cellY
    // would overwrite the half that holds cellX.
    const std::uint64_t cell =
        std::uint64_t{static_cast<std::uint32_t>(cellX)} << 32 | static_cast<std::uint32_t>(cellY);
    return Dot(kGradients[Scramble(cell + 1) % std::size(kGradients)], offset);
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

Random::Random(std::uint64_t seed) : state(Scramble(seed)) {}

std::uint32_t Random::Bits() { return static_cast<std::uint32_t>(Scramble(state += 0x9e3779b97f4a7c15) >> 32); }

// A float holds 24 bits exactly, so the largest draw divides to exactly 1.
float Random::Value() { return static_cast<float>(Bits() >> 8) / 0xffffff; }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits onto the span: for Range(3, 7), bits of 0x80000000 are half of 4, so
    // the result is 5.
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() * span >> 32));
}

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

Vec2 Random::InsideUnitCircle() {
    const float angle = Value() * kTau;
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    // Slices of equal height have equal area on a sphere, so an even height gives an even spread.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Value() * kTau;
    return FromXZ(Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - Square(height)), height);
}

Random& Dice() {
    static Random dice;
    return dice;
}

float Noise(float x, float y) {
    constexpr float kLargestSlope = 0.70710678f;
    const int cellX = FloorToInt(x), cellY = FloorToInt(y);
    const Vec2 inside = Vec2(x, y) - Vec2(cellX, cellY);
    const auto row = [&](int dy) {
        return Lerp(Slope(cellX, cellY + dy, inside - Vec2(0, dy)), Slope(cellX + 1, cellY + dy, inside - Vec2(1, dy)),
                    Fade(inside.x));
    };
    return InverseLerp(-kLargestSlope, kLargestSlope, Lerp(row(0), row(1), Fade(inside.y)));
}

}  // namespace Engine
