#pragma once

#include <variant>

#include "engine/base/ordered_map.h"
#include "game/game.h"

namespace Game {

struct RangeParam {
    float value = 0;
    float min = 0, max = 0;  ///< Of the editor's slider; nothing holds `value` to them.
};

struct SelectionParam {
    /// -1 when there is no such option.
    int Find(std::string_view option) const;

    int index = 0;
    std::vector<std::string> value;
};

/// One tuning value of a camera. The alternatives are in the order of `kConfigValueNames`.
using Param = std::variant<bool, RangeParam, Vec3, Vec2, std::string, SelectionParam>;
inline constexpr std::string_view kConfigValueNames[] = {"Bool", "Range", "Vector3", "Vector2", "String", "Selection"};

using ParamTable = OrderedMap<std::string, Param>;

/// Numbers and vectors are eased; everything else is `to` from the start.
Param Interpolate(const Param& from, const Param& to, float t);

}  // namespace Game
