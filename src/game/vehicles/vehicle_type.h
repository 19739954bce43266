#pragma once

namespace Game {

/// The numbers choose a seat in the people's animator graphs.
enum class VehicleType { None = -1, Car, Any, Motorbike, Bicycle, Tank, Copter, Boat, Plane, Mech };

}  // namespace Game
