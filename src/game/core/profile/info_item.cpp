#include "game/core/profile/info_item.h"

#include <algorithm>
#include <limits>

namespace Game {
namespace {

int Saturated(std::int64_t value, int min, int max) {
    return static_cast<int>(std::clamp<std::int64_t>(value, min, max));
}

}  // namespace

void InfoItem::ChangeCurrentValue(int amount, int vipLevel) {
    const float bonus = rules.vipMultipler * vipLevel * amount / 100;
    // A float cannot hold every large amount, so one without a bonus stays an integer.
    Apply(bonus == 0 ? amount : static_cast<std::int64_t>(bonus + amount));
}

void InfoItem::Apply(std::int64_t amount) {
    lastValueChange = Saturated(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    currentValue = Saturated(currentValue + amount, rules.minValue, rules.maxValue);
}

}  // namespace Game
