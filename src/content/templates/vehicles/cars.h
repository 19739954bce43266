#pragma once

#include "content/art/vehicles/cars/car_styles.h"
#include "content/content.h"

namespace Game {
class DrivableCar;
}

namespace Content {

/// With a `DrivableCar`, parked. Take it from its pool.
Template CarTemplate(CarKind kind);
/// Makes a car of that kind of a body that is more than a car.
void BuildCarAround(DrivableCar& body, CarKind kind);

/// One item for each car, which the shop sells and the garage keeps. Those without a price are not for sale.
void AddCarItems(Object& catalogue);
int CarItemId(CarKind kind);

}  // namespace Content
