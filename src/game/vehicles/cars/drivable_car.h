#pragma once

#include "game/vehicles/drivable_vehicle.h"

namespace Engine {
class WheelCollider;
}

namespace Game {

class SteeringWheels : public Component {
public:
    std::vector<Ref<WheelCollider>> Wheels;
};

class DrivableCar : public DrivableVehicle {
public:
    bool HasEnterAnim = true, HasExitAnim = true;

    bool HasEnterAnimation() const override { return HasEnterAnim; }
    bool HasExitAnimation() const override { return HasExitAnim; }
    bool IsAbleToEnter() const override;
    void Drive(Player& driver) override;
    void DeInit() override;
    /// For someone other than the player: it wears its part set for as long as the door moves.
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;
    /// Rights the body by how unevenly its springs are stretched.
    void ApplyStabilization(float force) override;
    void CheckLocationOnGround() override;

    /// So that a kick or a pull sets it rolling.
    void ReleaseBrakes();

protected:
    void OnCreate() override;

private:
    void OnTriggerEnter(Collider& other) override;
    Routine CloseDoorAfter(float delay);
    void ReturnDoorParts();
    void OnDoorPartsReturning(Object& parts);

    std::vector<Ref<WheelCollider>> wheels;
    Ref<VehicleSpecific> vehicleSpecific;  ///< Worn while a door is open.
    bool whileDoorOpenLock = false;
};

}  // namespace Game
