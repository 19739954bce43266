#pragma once

#include <vector>

namespace Game {

enum class DamageType { Instant, MeleeHit, Bullet, Explosion, Water, Collision, Energy, Bubble, Net, Ballon };

/// How much of each kind of damage is kept off: 0 is nothing, 1 all of it.
struct Defence {
    struct DefencePrimitive {
        Game::DamageType DamageType = DamageType::Instant;
        float DefenceMultiplier = 0;
    };

    /// Of several entries for the type, the last.
    float GetValue(DamageType type) const;
    /// Of several entries for the type, the first. Held to the limits.
    void SetValue(DamageType type, float defValue);
    /// Takes the other's limits and values; types that it lacks stay.
    void Set(const Defence& additionalDefence);

    std::vector<DefencePrimitive> defencePrimitives;
    float MinLimit = 0;
    float MaxLimit = 1;
};

}  // namespace Game
