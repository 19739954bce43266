#include "game/population/smart/npc_sensors.h"

#include "engine/physics/collider.h"
#include "game/core/session/game_manager.h"
#include "game/population/body_part_damage_reciever.h"
#include "game/population/driver_status.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

/// Others' sensors are no bodies; what lies on the ground shows itself with a sensor on the character layer.
bool IsSeen(const Collider& other) { return !other.IsTrigger() || other.GetLayer() == Layer::Character; }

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

void NPCSensor::OnTriggerEnter(Collider& other) {
    if (!IsWatching() || !IsSeen(other)) return;
    SmartHumanoidController& brain = *SmartNpcController;
    const Ref<DrivableVehicle> vehicle = other.GetInParents<DrivableVehicle>();
    // An empty vehicle is no foe: a maniac would shoot up every parked car in the street.
    if (const Ref<HitEntity> entity = EntityOf(other); entity && !vehicle) brain.AddTarget(entity, false);
    if (!vehicle || !vehicle->CurrentDriver) return;
    const Ref<VehicleStatus> status = vehicle->GetInChildren<VehicleStatus>();
    if (vehicle->DriverIsVulnerable()) {
        brain.AddTarget(vehicle->CurrentDriver, true);
    } else if (status) {
        brain.AddTarget(status, false);
    }
    if (brain.VehiclesAsTargets && status) brain.AddTarget(status, true);
}

void NPCSensor::OnTriggerExit(Collider& other) {
    if (!IsWatching() || !IsSeen(other)) return;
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
