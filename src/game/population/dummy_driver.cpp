#include "game/population/dummy_driver.h"

#include "game/core/pool/pool_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game {

void DummyDriver::InitDriver(DrivableVehicle& vehicle) {
    driverOnVehicle = true;
    DriverDead = false;
    localDrivableVehicle = vehicle;
    if (DriverModel) {
        const Ref<Object> seat = vehicle.VehiclePoints.TrafficDriverPosition;
        initedDriverModel =
            PoolManager::Instance()->GetFromPool(DriverModel, seat ? seat->Position() : Position(), vehicle.Rotation());
        initedDriverModel->SetParent(vehicle.Host());
    }
    vehicle.SetDummyDriver(*this);
}

void DummyDriver::DeInitDriver() {
    driverOnVehicle = false;
    if (initedDriverModel) PoolManager::Instance()->ReturnToPool(std::exchange(initedDriverModel, nullptr));
    localDrivableVehicle = nullptr;
}

void DummyDriver::InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    if (driverOnVehicle) StartRoutine(GetOut(force));
}

Routine DummyDriver::GetOut(bool force) {
    co_await Seconds{DriverDead ? CorpseFallAnimationLength
                     : force    ? forceGetOutAnimationLength
                                : getOutAnimationLength};
    DummyExitEvent();
    DummyExitEvent.Clear();
    if (localDrivableVehicle) localDrivableVehicle->StopVehicle();
    DeInitDriver();
    if (!PoolManager::Instance()->ReturnToPool(this)) Host().Destroy();
}

}  // namespace Game
