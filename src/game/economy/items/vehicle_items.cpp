/*
 * Raises the shared top speed and acceleration to those of this item's vehicle where they are
 * higher; a prefab without a DrivableVehicle leaves them as they were.
 */
#include "game/economy/items/vehicle_items.h"

#include "game/core/session/debug_log.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game {

void GameItemVehicle::Init() {
    LogDebug("log p: " + VehiclePrefab.Name());
    const Ref<DrivableVehicle> body = VehiclePrefab.Get<DrivableVehicle>();
    if (!body) return;
    *maxSpeed = std::max(*maxSpeed, body->MaxSpeed);
    *maxAcceleration = std::max(*maxAcceleration, body->Acceleration);
}

}  // namespace Game
