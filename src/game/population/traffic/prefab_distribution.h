#pragma once

#include <map>
#include <string>

#include "game/game.h"

namespace Game {

/// Weighted templates to draw from.
struct PrefabDistribution {
    struct Chance {
        Template Prefab;
        float Percent = 0;  ///< A weight; 100 in all once normalized.
    };

    std::vector<Chance> Chances;

    /// Empty when there is nothing to draw.
    Template GetRandomPrefab() const;
    /// Scales the weights to 100 in all, to two decimals. Weights that add up to 0 stay as they are.
    PrefabDistribution& Normalize();
    /// The weights of every distribution added template by template, normalized.
    static PrefabDistribution AverageDistribution(std::span<const PrefabDistribution* const> distributions);
    /// The nearer a distribution lies, the more it weighs; shares below 0.1 vanish.
    static PrefabDistribution AverageDistanceDistribution(
        const std::vector<std::pair<const PrefabDistribution*, float>>& distances);
    std::string GetStatusForLog() const;
};

/// Says which people walk the sidewalks around it.
class CivilianWeightObject : public Component {
public:
    bool IsDebug = false;
    PrefabDistribution Distribution;
};

}  // namespace Game
