#include "game/character/vehicles/character_sensor.h"

#include "engine/physics/physics.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game {

void CharacterSensor::OnPhysicsStep() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions) return;
    // TODO(population): a TalkingObject that comes into reach greets him.
    // TODO(vehicles): a Metro in reach becomes the CurrentMetro and shows GetInMetroButton, unless he flies.
    for (const Ref<Collider>& other : Physics::OverlapSphere(Position(), Radius, Mask)) {
        const Ref<DrivableVehicle> vehicle = other->Host().GetInParents<DrivableVehicle>();
        if (!vehicle) continue;
        interactions->Player()->MoveToCar ? interactions->AddObstacle(*vehicle)
                                          : interactions->NewNearestVehicle(*vehicle);
    }
}

}  // namespace Game
