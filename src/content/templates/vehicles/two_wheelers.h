#pragma once

#include "content/art/vehicles/two_wheelers/two_wheeler_styles.h"
#include "content/content.h"

namespace Content {

/// With a `DrivableBike` or a `DrivableMotorcycle`, parked. Take it from its pool.
Template TwoWheelerTemplate(TwoWheelerKind kind);

}  // namespace Content
