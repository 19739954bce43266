#pragma once

#include "game/vehicles/vehicle_specific.h"

namespace Engine {
class Animator;
}

namespace Game {

/// A helicopter's part set: its cabin opens for whoever climbs in or out.
class HelicopterSpecific : public VehicleSpecific {
public:
    static constexpr auto OpenCabineTrigger = "Open";
    static constexpr auto EnterAnimatorBool = "EnterIn";

    Ref<Animator> CabinAnimator;
    float GetOutAnimationTime = 2;  ///< Seconds from the cabin's opening until the pilot stands beside it.
};

}  // namespace Game
