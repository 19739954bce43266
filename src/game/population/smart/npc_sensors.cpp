#include "game/population/smart/npc_sensors.h"

#include "engine/physics/collider.h"
#include "game/core/session/game_manager.h"
#include "game/population/body_part_damage_reciever.h"
#include "game/population/driver_status.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

/// Whoever stands behind the collider: a body part counts as its owner.
Ref<HitEntity> EntityOf(const Collider& collider) {
    const Ref<HitEntity> entity = collider.GetInParents<HitEntity>();
    const auto* part = dynamic_cast<BodyPartDamageReciever*>(entity.Get());
    return part && part->RerouteEntity ? part->RerouteEntity : entity;
}

}  // namespace

float NPCSensor::Reach() const {
    const Ref<Collider> trigger = Get<Collider>();
    if (!trigger) return kInfinity;
    const Vec3 extents = trigger->WorldBounds().Extents();
    return std::max(extents.x, extents.z);
}

// Whatever his eyes' layer meets counts, a trigger too: the layers decide what he can see.
void NPCSensor::OnTriggerEnter(Collider& other) {
    if (!IsWatching()) return;
    SmartHumanoidController& brain = *SmartNpcController;
    const Ref<DrivableVehicle> vehicle = other.GetInParents<DrivableVehicle>();
    const bool driven = vehicle && vehicle->CurrentDriver;
    // A vehicle counts with whoever drives it. An empty one is no foe: a maniac would shoot up every parked car.
    if (const Ref<HitEntity> entity = EntityOf(other); entity && (!vehicle || driven)) brain.AddTarget(entity, false);
    if (!driven) return;
    const Ref<VehicleStatus> status = vehicle->GetInChildren<VehicleStatus>();
    if (vehicle->DriverIsVulnerable()) {
        brain.AddTarget(vehicle->CurrentDriver, true);
    } else if (status) {
        brain.AddTarget(status, false);
    }
    if (brain.VehiclesAsTargets && status) brain.AddTarget(status, true);
}

void NPCSensor::OnTriggerExit(Collider& other) {
    if (!IsWatching()) return;
    const Ref<HitEntity> entity = EntityOf(other);
    if (!entity) return;
    SmartNpcController->RemoveTarget(entity, true);
    if (DebugLog && GameManager::ShowDebugs()) Log::Info("{}", entity->Host().Name());
}

// Only something solid stands in his way; the sensors of others overlap him all the time.

void SmartHumanoidCollisionTrigger::OnTriggerStay(Collider& other) {
    if (HumanoidController && !other.IsTrigger()) HumanoidController->UpdateSensorInfo(SensorType);
}

void DummyNPCSensor::OnTriggerStay(Collider& other) {
    if (!other.IsTrigger()) counter = 1;
}

void DummyNPCSensor::OnFrame() {
    if (counter > 0) counter -= Time::Delta();
}

}  // namespace Game
