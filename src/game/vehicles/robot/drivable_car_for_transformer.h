#pragma once

#include "game/vehicles/cars/drivable_car.h"

namespace Game {

/// The car that a robot folds into. It is taken and left at once, and its health is the robot's.
class DrivableCarForTransformer : public DrivableCar {
public:
    static constexpr float DamagePerDrow = 10;  ///< Health a second, to the driver below `waterDepth`.
    static constexpr float waterDepth = -14;    ///< Metres.

    bool IsAbleToEnter() const override { return true; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    /// As any vehicle's, but keeping its paint and the health that it is given.
    void Init() override;

protected:
    void OnPhysicsStep() override;
};

}  // namespace Game
