#pragma once

#include <span>
#include <string_view>

#include "engine/math/rotation.h"

namespace Content {
using namespace Engine;

enum class PlaceKind {
    Spot,     ///< Somewhere to stand or meet; a building's is before its door, looking at the street.
    Port,     ///< Where the drowned wake up.
    Metro,    ///< Before a station's entrance, looking away from it.
    Parking,  ///< Room for a car.
    Pad,      ///< Room for a helicopter or a tank.
    Ramp,     ///< The foot of a jump ramp, looking up it, with a clear run before and a landing beyond.
    Booster,  ///< The middle of a booster pad, looking along its arrows.
};

/// A named point on the ground (or a roof). Landmarks are built around theirs, so moving one moves the landmark.
struct Place {
    Quat Rotation() const { return Yaw(Heading); }
    /// A point given as (right, up, ahead) from here.
    Vec3 Offset(Vec3 local) const { return Position + Rotation() * local; }

    std::string_view Name;
    PlaceKind Kind = PlaceKind::Spot;
    Vec3 Position;
    float Heading = 0;  ///< Degrees clockwise from north.
};

std::span<const Place> Places();
/// Throws for an unknown name.
const Place& PlaceNamed(std::string_view name);

}  // namespace Content
