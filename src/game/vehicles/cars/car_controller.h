#pragma once

#include "engine/physics/wheel_collider.h"
#include "game/vehicles/cars/gearbox.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_sound.h"

namespace Game {

class CarSpecific;

/// Turns throttle and steering into a car's motion, sound and brake lights.
class CarController : public VehicleController {
public:
    Template ScratchParticles;
    PhysicsMaterial standartFrictionMaterial;  ///< Of a body that has been left to stand.
    float Steer = 0;                           ///< -1 is full left, 1 full right.

    Game::VehicleType GetVehicleType() const override { return VehicleType::Car; }
    void Init(Game::DrivableVehicle& vehicle) override;
    void DeInit(Callback callbackAfterDeInit = {}) override;
    void FinishDeInit() override;
    void Animate(Game::DrivableVehicle& vehicle) override;
    void StopVehicle(bool inMoment = false) override;
    void Particles(const Collision& collision) override;
    bool EnabledToExit() const override { return std::ranges::any_of(wheels, &WheelCollider::IsGrounded); }
    void OnHit(Vec3 point) const;

    int Gear() const { return gearbox.Gear(); }
    /// km/h, with the player's upgrades.
    float CalcMaxSpeed(bool reverse) const;
    bool OnGround() const { return std::ranges::all_of(wheels, &WheelCollider::IsGrounded); }

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Drowning() override;
    virtual void ProceedEnginePitchSound(float input);
    virtual void BrakeEffect();

    std::vector<Ref<WheelCollider>> wheels, steerWheels;
    Ref<CarSpecific> carSpecific;
    Gearbox gearbox;
    float speed = 0;  ///< km/h; negative in reverse.
    bool isBraking = false;

private:
    void Pull(float power);
    void SetWheelTorques(float motor, float brake);
    void SetUpSounds();
    void ProceedEngineSound(int gear);

    Ref<VehicleSound> vehicleSound;
    std::optional<Callback> deInitAction;  ///< Set while the door closes.
    float averageSpeed = 0;
    bool reducePitch = false;  ///< The engine has fallen towards idling, and must rev up again.
};

}  // namespace Game
