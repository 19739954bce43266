/*
 * Stores damage reductions per type in an unsorted list that is searched on each access.
 */
#include "game/character/defence.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace Game {

float Defence::GetValue(DamageType type) const {
    const auto last =
        std::ranges::find(defencePrimitives.rbegin(), defencePrimitives.rend(), type, &DefencePrimitive::DamageType);
    // A type without an entry has no protection.
    return last == defencePrimitives.rend() ? 0 : last->DefenceMultiplier;
}

void Defence::SetValue(DamageType type, float defValue) {
    // Without an entry for the type, a new one is appended. Under limits of 0 and 1, a value of
    // 1.5 is stored as 1.
    const auto first = std::ranges::find(defencePrimitives, type, &DefencePrimitive::DamageType);
    (first == defencePrimitives.end() ? defencePrimitives.emplace_back() : *first) = {
        type, Engine::Clamp(defValue, MinLimit, MaxLimit)};
}

void Defence::Set(const Defence& additionalDefence) {
    // The limits go first because SetValue clamps to them. Values kept for other types are not
    // clamped anew.
    MinLimit = additionalDefence.MinLimit;
    MaxLimit = additionalDefence.MaxLimit;
    for (const auto& [type, value] : additionalDefence.defencePrimitives) SetValue(type, value);
}

}  // namespace Game
