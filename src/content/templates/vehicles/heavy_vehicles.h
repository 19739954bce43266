#pragma once

#include "content/content.h"

namespace Content {

/// With a `DrivableHelicopter`, parked with its rotor still. Take it from its pool.
Template HelicopterTemplate();
/// With a `DrivableTank`, parked. Take it from its pool.
Template TankTemplate();

}  // namespace Content
