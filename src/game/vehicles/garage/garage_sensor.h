#pragma once

#include "game/core/singleton.h"
#include "game/core/slow_update_proc.h"

namespace Game {

class ControlableObjectRespawner;
class VehicleSource;

/// Watches the garage, and lets a newly chosen vehicle appear only when nobody stands there and no vehicle is in
/// the way; parked vehicles are cleared out first.
class GarageSensor : public Component, public Singleton<GarageSensor, Lookup::Search> {
public:
    Ref<ControlableObjectRespawner> GarageRespawner;

    void SpawnNewVehicle(Template vehicle);
    /// Clears the garage of the vehicles that can go, and answers whether it is free.
    bool CheckSpawnAvaible();

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void SlowUpdate();
    bool IsInside(Ref<Object> vehicle) const;

    std::vector<Ref<VehicleSource>> enteredVehicles, toRemove;
    SlowUpdateProc slowUpdateProc{this, &GarageSensor::SlowUpdate, 1};
    bool garageOccupied = false;
    bool spawnRequest = false;
    Template newVehicle;
};

}  // namespace Game
