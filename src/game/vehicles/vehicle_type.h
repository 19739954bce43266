#pragma once

#include <boost/describe/enum.hpp>

namespace Game {

/// The numbers choose a seat in the people's animator graphs.
enum class VehicleType { None = -1, Car, Any, Motorbike, Bicycle, Tank, Copter, Boat, Plane, Mech };
BOOST_DESCRIBE_ENUM(VehicleType, None, Car, Any, Motorbike, Bicycle, Tank, Copter, Boat, Plane, Mech)

}  // namespace Game
