#pragma once

#include "game/vehicles/drivable_vehicle.h"

namespace Engine {
class Animator;
}

namespace Game {

class BikeTrigger;

/// A bicycle's body. Its own animator poses the rider, whose bones it borrows while he pedals.
class DrivableBike : public DrivableVehicle {
public:
    Ref<Object> metarig;  ///< The rider's skeleton as the bicycle wants it; his own is bent towards it.
    Ref<Object> DriverStatPoint;
    Ref<Game::BikeTrigger> BikeTrigger;

    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    /// The one that poses the rider.
    Ref<Animator> animator() const;

    /// Only its health is set up: a bicycle is never repainted.
    void Init() override;
    void Drive(Player& driver) override;
    void GetOut() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace Game
