#pragma once

#include "game/vehicles/drivable_vehicle.h"

namespace Engine {
class AudioSource;
}

namespace Game {

class HelicopterController;
class HelicopterGunController;

/// A helicopter's body. Its rotor winds down by itself once nobody flies it.
class DrivableHelicopter : public DrivableVehicle {
public:
    Template GunController;
    Ref<Object> MinigunPoint;
    std::vector<Ref<Object>> RocketsPoints;  ///< The rockets leave from each in turn.
    Ref<Object> BigBlade;                    ///< Turns about its own y axis.
    Ref<Object> SmallBlade;                  ///< Turns about its own x axis.
    Ref<Object> AdditionalObstacles;         ///< Shown while it is parked.
    float RigidbodyMaxDrag = 1;              ///< Per second, with the rotor at full speed.

    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    /// Whether it stands on something. A helicopter that nobody flies counts as standing.
    bool IsGrounded() const;
    /// Degrees a physics step.
    float CurrentBladesRotateSpeed() const { return bladesRotateSpeed; }
    void SetCurrentBladesRotateSpeed(float value) { bladesRotateSpeed = value; }
    Ref<HelicopterGunController> Guns() const { return gunControllerLocal; }

    void Init() override;
    void Drive(Player& driver) override;
    void GetOut() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Ref<HelicopterController> Controller() const;
    void SpinRotor();
    void ShowGetOutButton() const;
    void ReturnGunController();
    void OnGunControllerReturning(Object& guns);

    float bladesRotateSpeed = 0;
    float maxBladeRotateSpeed = 20;
    Ref<HelicopterGunController> gunControllerLocal;
    Ref<AudioSource> bladesAudioSource;
};

}  // namespace Game
