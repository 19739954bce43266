#pragma once

#include "game/vehicles/drivable_vehicle.h"

namespace Engine {
class WheelCollider;
}

namespace Game {

class TankGunController;

/// A tank's body: road wheels on two tracks, and a turret that is a body of its own on a hinge.
class DrivableTank : public DrivableVehicle {
public:
    Template GunController;
    std::vector<Ref<Object>> WheelTransformLeft, WheelTransformsRight;  ///< The road wheels' models.
    std::vector<Ref<WheelCollider>> WheelCollidersLeft, WheelCollidersRight;
    std::vector<Ref<Object>> UselessGearTransformsLeft, UselessGearTransformsRight;  ///< Idlers and sprockets.
    std::vector<Ref<Object>> TrackBoneTransformsLeft, TrackBoneTransformsRight;      ///< Ride on the road wheels.
    Ref<Renderer> TrackObjectLeft, TrackObjectRight;
    Ref<Object> ExhaustGasPoint;
    Ref<Object> Tower;       ///< The turret, with its own body and hinge.
    Ref<Object> MainGun;     ///< The barrel, which pitches.
    Ref<Object> MainGunOut;  ///< The muzzle.

    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    /// While the police's crew is aboard, only once its driver is dead.
    bool IsAbleToEnter() const override;
    Ref<TankGunController> Guns() const { return gunControll; }

    void Drive(Player& driver) override;
    void GetOut() override;
    void DeInit() override;

protected:
    void OnCollisionSpecific(const Collision& collision) override;

private:
    void ReturnGunController();
    void OnGunControllerReturning(Object& guns);

    Ref<TankGunController> gunControll;
};

}  // namespace Game
