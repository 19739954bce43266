/*
 * Finds a selection's option by its text and blends one tuning value into another.
 */
#include "game/camera/config/param.h"

#include <algorithm>

#include "game/camera/camera_math.h"

namespace Game {

int SelectionParam::Find(std::string_view option) const {
    const auto found = std::ranges::find(value, option);
    return found == value.end() ? -1 : static_cast<int>(found - value.begin());
}

Param Interpolate(const Param& from, const Param& to, float t) {
    using Interpolation::LerpS2;
    // The std::get calls below rely on this check, since they throw when `to` holds another
    // alternative.
    if (from.index() != to.index()) return to;
    if (const auto* a = std::get_if<RangeParam>(&from)) {
        const auto& b = std::get<RangeParam>(to);
        // The slider limits are eased along with the value, so the result is a complete parameter.
        return RangeParam{LerpS2(a->value, b.value, t), LerpS2(a->min, b.min, t), LerpS2(a->max, b.max, t)};
    }
    if (const auto* a = std::get_if<Vec3>(&from)) return LerpS2(*a, std::get<Vec3>(to), t);
    if (const auto* a = std::get_if<Vec2>(&from)) return LerpS2(*a, std::get<Vec2>(to), t);
    return to;
}

}  // namespace Game
