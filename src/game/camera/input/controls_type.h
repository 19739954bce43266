#pragma once

#include <boost/describe/enum.hpp>

namespace Game {

/// The kinds of control panel.
BOOST_DEFINE_ENUM_CLASS(ControlsType, None, Any, Character, OnFoot, OnFly, Car, Tank, Moto, Bike, Boat, Copter, Plane,
                        Mech)

}  // namespace Game
