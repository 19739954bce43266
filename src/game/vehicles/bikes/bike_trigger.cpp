/*
 * Throws the rider off his vehicle when this trigger touches something, by passing the hit to the
 * vehicle's controller, which Init looks up among the parents.
 */
#include "game/vehicles/bikes/bike_trigger.h"

#include "engine/physics/physics.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"

namespace Game {

void BikeTrigger::OnCreate() {
    // A negative number means that no layer was set.
    if (collisionSensorLayerNumber < 0) collisionSensorLayerNumber = static_cast<int>(Layer::CollisionSensor);
}

void BikeTrigger::Init() {
    const Ref<DrivableVehicle> vehicle = GetInParents<DrivableVehicle>();
    controller = vehicle ? vehicle->controller : nullptr;
}

void BikeTrigger::OnTriggerEnter(Collider& other) {
    // The player's own colliders and the sensor layer do not count as obstacles.
    if (other.Host().GetInParents<Player>() || static_cast<int>(other.Host().GetLayer()) == collisionSensorLayerNumber)
        return;
    if (!PlayerInteractionsManager::HeroIsAboard() || !controller || !controller->Host().IsActive()) return;
    controller->DropFrom();
}

}  // namespace Game
