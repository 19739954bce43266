/*
 * Sets up the car that a robot becomes, and hurts a hero who drives it too deep. Init fails early
 * without a controller prefab.
 */
#include "game/vehicles/robot/drivable_car_for_transformer.h"

#include "game/character/sensors/water_sensor.h"
#include "game/population/driver_status.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {

void DrivableCarForTransformer::Init() {
    if (!VehicleControllerPrefab)
        throw std::runtime_error(Host().Name() + " DrivableVehicle is missing VehicleControllerPrefab");
    GetVehicleStatus()->Initialization(false);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeBodyColor(BodyRenderers);
    if (!WaterSensor) WaterSensor = GetInChildren<Game::WaterSensor>();
    if (WaterSensor) WaterSensor->Init();
}

void DrivableCarForTransformer::OnPhysicsStep() {
    const auto* driver = dynamic_cast<DriverStatus*>(CurrentDriver.Get());
    // Depth is measured at half the car's height: with a MaxHeight of 2, damage starts once its
    // origin is below -15. Scaled by the step's length, it comes to 5 health in half a second.
    const float middle = Position().y + VehicleSpecificPrefab->MaxHeight / 2;
    if (driver && driver->IsPlayer && middle < waterDepth)
        CurrentDriver->OnHit(DamageType::Water, nullptr, Time::Delta() * DamagePerDrow);
    DrivableCar::OnPhysicsStep();
}

}  // namespace Game
