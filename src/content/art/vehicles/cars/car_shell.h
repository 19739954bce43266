#pragma once

#include "content/art/vehicles/cars/car_shapes.h"

namespace Content {

/// The bare panels and windows of a car.
struct CarShell {
    static constexpr float kShoulderWidth = 0.09f;   ///< From the flank to the foot of the windows.
    static constexpr float kShoulderHeight = 0.11f;  ///< From the top of the flank to the same.
    static constexpr float kEndTaper = 0.2f;         ///< By which each side draws in at the nose and the tail.

    CarShell(const CarStyle& style, CarDetail detail);

    Coachwork Body;
    Coachwork RightDoor;
};

/// The height of the bonnet's, the doors' or the boot's edge.
float BeltAt(const CarStyle& style, float z);

}  // namespace Content
