#pragma once

#include "content/art/vehicles/car_styles.h"
#include "content/content.h"

namespace Content {

/// With a `DrivableCar`, parked. Take it from its pool.
Template CarTemplate(CarKind kind);

}  // namespace Content
