#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

/// A value over time: cubic pieces between keys with tangents.
struct Curve {
    struct Key {
        float Time = 0;
        float Value = 0;
        float InTangent = 0;   ///< Value per second on arrival.
        float OutTangent = 0;  ///< Value per second on leaving.
    };
    enum class Wrap { Clamp, Loop, PingPong };

    /// Straight lines through (time, value) points.
    static Curve Linear(std::initializer_list<Vec2> points);
    /// Level at each (time, value) point.
    static Curve Eased(std::initializer_list<Vec2> points);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    std::vector<Key> Keys;  ///< In order of time.
    Wrap Outside = Wrap::Clamp;
};

}  // namespace Engine
