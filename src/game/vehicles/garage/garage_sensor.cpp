/*
 * Keeps track of the vehicles and people in the garage's trigger and decides when a new vehicle
 * may be placed. Trigger events fill `enteredVehicles` and `garageOccupied`; `CheckSpawnAvaible`
 * reads them, and `SpawnNewVehicle` either places the vehicle at once or leaves a request that
 * `SlowUpdate` retries.
 */
#include "game/vehicles/garage/garage_sensor.h"

#include "engine/physics/collider.h"
#include "game/character/player/player_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/world/object_respawner.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game {

void GarageSensor::SpawnNewVehicle(Template vehicle) {
    newVehicle = vehicle;
    if (CheckSpawnAvaible()) {
        // The last argument is false while an earlier request is pending, so `spawnRequest` must
        // be cleared after this call, not before.
        GarageRespawner->SetNewObject(vehicle, RespawnedObjectType::None, !spawnRequest);
        newVehicle = {};
        spawnRequest = false;
        return;
    }
    // The respawner's own round brings it, should the garage clear before the next try.
    GarageRespawner->ObjectPrefab = vehicle;
    if (IsLive()) spawnRequest = true;
}

bool GarageSensor::IsInside(Ref<Object> vehicle) const {
    const Ref<Player> player = PlayerManager::Instance()->Player;
    return vehicle && player && player->Host().IsWithin(*vehicle);
}

bool GarageSensor::CheckSpawnAvaible() {
    const Ref<Object> standing = GarageRespawner->GetControlledObject();
    if (standing) {
        if (IsInside(standing)) return false;
        const Ref<DrivableVehicle> body = standing->Get<DrivableVehicle>();
        // The respawner's vehicle is outside the trigger, so it is not parked here to be cleared,
        // and no other is placed.
        if (body && std::ranges::count(enteredVehicles, body->GetVehicleSource()) == 0) return false;
    }
    if (garageOccupied) return false;

    // Entries to drop are gathered first because erasing inside the loop would invalidate its
    // iterators. A vehicle that the pool refuses, or that the player is inside, stays listed and
    // keeps the garage closed.
    toRemove.clear();
    for (const Ref<VehicleSource>& source : enteredVehicles) {
        const Ref<DrivableVehicle> vehicle = source ? source->RootVehicle() : nullptr;
        if (!vehicle) {
            toRemove.push_back(source);
        } else if (!IsInside(vehicle->Host()) && PoolManager::Instance()->ReturnToPool(vehicle)) {
            toRemove.push_back(source);
        }
    }
    const auto toRemovePredicate = [this](const Ref<VehicleSource>& source) {
        return std::ranges::count(toRemove, source) > 0;
    };
    std::erase_if(enteredVehicles, toRemovePredicate);
    return enteredVehicles.empty();
}

void GarageSensor::OnEnable() {
    if (newVehicle) SpawnNewVehicle(newVehicle);
}

void GarageSensor::OnDisable() {
    spawnRequest = false;
    newVehicle = {};
}

void GarageSensor::OnTriggerEnter(Collider& other) {
    const Ref<VehicleSource> source = other.Get<VehicleSource>();
    if (source && std::ranges::count(enteredVehicles, source) == 0) enteredVehicles.push_back(source);
}

void GarageSensor::OnTriggerExit(Collider& other) {
    if (const Ref<VehicleSource> source = other.Get<VehicleSource>()) std::erase(enteredVehicles, source);
}

void GarageSensor::OnTriggerStay(Collider& other) {
    // Only people keep a vehicle out; a vehicle's other colliders are known by its box.
    if (!other.Get<VehicleSource>() && other.GetLayer() == Layer::Character) garageOccupied = true;
}

void GarageSensor::SlowUpdate() {
    if (spawnRequest && newVehicle) SpawnNewVehicle(newVehicle);
    // Cleared after the retry, which needs what `OnTriggerStay` saw since the last round; someone
    // still standing there sets it again.
    garageOccupied = false;
}

}  // namespace Game
