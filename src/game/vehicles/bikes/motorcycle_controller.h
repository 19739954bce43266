#pragma once

#include "game/vehicles/cars/car_controller.h"

namespace Game {

class MotorcycleSpecific;
class SimpleWheelController;

/// A motorcycle's engine and gears are a car's. It steers its front wheel and handlebar, drives its rear wheel,
/// leans into turns and throws its rider on a hard crash.
class MotorcycleController : public CarController {
public:
    /// It leans or rights the bike after animation, before the camera frames it.
    MotorcycleController() { RunFirstIn(Hook::AfterAnimation); }

    static constexpr float BikeMass = 500;  ///< Kilograms.
    static constexpr float DropSpeed = 15;  ///< Metres a second of impact that throw the rider off.
    static constexpr float ForcePopRagdoll = 4000;
    static constexpr float DropFromTimeOut = 0.05f;  ///< Seconds.
    static constexpr float DropFromOffsetRate = 2;
    static constexpr float StaminaPerSecond = 1;
    static constexpr float LeanRate = 4;  ///< Per second.
    static constexpr float SteerSpeedRate = 0.25f;

    Ref<WheelCollider> FrontWheelCollider, RearWheelCollider;
    float EngineTorque = 1500;  ///< Newton metres.
    float MaxEngineRPM = 6000, MinEngineRPM = 1000;
    float SteerAngle = 40;  ///< Degrees.
    float maxSpeed = 180;   ///< km/h.
    float Brake = 2500;     ///< Newton metres.
    float MotorInput = 0;
    float steerInput = 0;
    float leanInput = 0;
    bool crashed = false;
    bool reversing = false;

    Game::VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    void Init(Game::DrivableVehicle& vehicle) override;
    void DeInit(Callback callbackAfterDeInit = {}) override;
    void DropFrom() override;
    /// A crash at `relativeSpeed` metres a second, or any while both wheels are off the ground, throws the rider.
    void DropFromSpeed(float relativeSpeed);
    bool IsBraking() const { return isBraking; }
    float LeanAngle() const { return leanAngle; }

protected:
    void OnFrame() override;
    // It drives from the frame alone, and gives the rider nothing back while he rides.
    void OnPhysicsStep() override {}
    void OnAfterAnimation() override;

private:
    void ReadInputs();
    void Drive();
    void Braking();
    void SetBrakes(float front, float rear);
    bool AnyWheelGrounded() const;
    void SwithDriverModel(bool on);
    void SwitchOnDriverModel() { SwithDriverModel(true); }
    Routine FallOff();

    Ref<MotorcycleSpecific> motorcycleSpecific;
    Ref<Object> helm;
    Vec3 helmStartRotation;
    float helmAngleMultiplier = 1;
    float leanAngle = 35;  ///< Degrees.
    Ref<SimpleWheelController> FrontWheelController, RearWheelController;
    Ref<Game::DrivableVehicle> mainDrivableVehicle;
};

}  // namespace Game
