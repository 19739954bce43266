#pragma once

#include "content/art/vehicles/cars/car_styles.h"
#include "content/content.h"
#include "game/vehicles/vehicle_status.h"

namespace Content {

std::vector<VehicleStatus::Smoke> EngineSmokes();
/// Sparks that fly along its z axis.
Template ScratchSparks();
/// With a `DestroyedCar`.
Template CarWreck(const CarStyle& style);

}  // namespace Content
