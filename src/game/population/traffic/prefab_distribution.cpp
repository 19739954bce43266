/*
 * Draws templates at random by weight and merges several sets of weights into one. Drawing works
 * with any total, so a distribution need not be normalized first. Merging by distance scales
 * copies and hands them to the plain merge.
 */
#include "game/population/traffic/prefab_distribution.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {
namespace {

constexpr float kWhole = 100;
constexpr float kSmallestShare = 0.1f;

float Total(const std::vector<PrefabDistribution::Chance>& chances) {
    float total = 0;
    for (const auto& chance : chances) total += chance.Percent;
    return total;
}

/// To two decimals, a half going to the even neighbour.
float Cents(float value) { return Round(value * 100) / 100; }

}  // namespace

// Walks the running sum until it passes the roll. With weights 20, 30 and 50, a roll of 45 is not
// below 20 but is below 50, so the second is drawn.
Template PrefabDistribution::GetRandomPrefab() const {
    if (Chances.empty()) return {};
    const float total = Total(Chances);
    // Draws include their upper end, which belongs to no chance.
    float roll = Dice().Range(0.0f, total);
    if (roll >= total) roll = 0;
    float sum = 0;
    for (const Chance& chance : Chances) {
        if (roll < sum + chance.Percent) return chance.Prefab;
        sum += chance.Percent;
    }
    // Reached when all weights are 0: no roll is below the sum, and the last template is taken.
    return Chances.back().Prefab;
}

// Each weight is rounded by itself, so the sum can miss 100 slightly: three equal weights become
// 33.33 each.
PrefabDistribution& PrefabDistribution::Normalize() {
    const float total = Total(Chances);
    if (total == 0) return *this;
    for (Chance& chance : Chances) chance.Percent = Cents(kWhole / total * chance.Percent);
    return *this;
}

PrefabDistribution PrefabDistribution::AverageDistribution(std::span<const PrefabDistribution* const> distributions) {
    PrefabDistribution merged;
    for (const PrefabDistribution* distribution : distributions) {
        for (const Chance& chance : distribution->Chances) {
            const auto known = std::ranges::find(merged.Chances, chance.Prefab, &Chance::Prefab);
            if (known != merged.Chances.end()) {
                known->Percent += chance.Percent;
            } else {
                merged.Chances.push_back(chance);
            }
        }
    }
    merged.Normalize();
    return merged;
}

// Weighs by inverse distance, so distances must be above 0. At 10 and 30 the inverses add up to
// 0.1333, and the two distributions get 75 and 25 of 100.
PrefabDistribution PrefabDistribution::AverageDistanceDistribution(
    const std::vector<std::pair<const PrefabDistribution*, float>>& distances) {
    float inverseSum = 0;
    for (const auto& [distribution, distance] : distances) inverseSum += 1 / distance;
    std::vector<PrefabDistribution> copies;
    copies.reserve(distances.size());
    for (const auto& [distribution, distance] : distances) {
        PrefabDistribution& copy = copies.emplace_back(*distribution);
        copy.Normalize();
        for (Chance& chance : copy.Chances) {
            const float share = chance.Percent / (distance * inverseSum);
            chance.Percent = share < kSmallestShare ? 0 : share;
        }
    }
    // Pointers are taken only once `copies` has stopped growing, so none can dangle.
    std::vector<const PrefabDistribution*> all;
    for (const PrefabDistribution& copy : copies) all.push_back(&copy);
    return AverageDistribution(all).Normalize();
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string text;
    for (const Chance& chance : Chances)
        text += fmt::format("{}% - {}\n", chance.Percent, chance.Prefab ? chance.Prefab.Name() : "");
    return text;
}

}  // namespace Game
