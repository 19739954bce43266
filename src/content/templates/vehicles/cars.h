#pragma once

#include "content/art/vehicles/car_styles.h"
#include "content/content.h"

namespace Content {

/// With a `DrivableCar`, parked. Take it from its pool.
Template CarTemplate(CarKind kind);

/// One item for each car, which the shop sells and the garage keeps. Those without a price are not for sale.
void AddCarItems(Object& catalogue);
int CarItemId(CarKind kind);

}  // namespace Content
