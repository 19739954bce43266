#pragma once

#include "engine/audio/audio_clip.h"
#include "game/vehicles/bikes/bike_animator_controller.h"
#include "game/vehicles/vehicle_controller.h"

namespace Engine {
class WheelCollider;
}

namespace Game {

/// Pedals a bicycle: stamina turns into torque on its rear wheel. It also hops, pulls wheelies and throws its rider on
/// a hard crash.
class BikeController : public VehicleController {
public:
    /// It leans or rights the bike after animation, before the camera frames it.
    BikeController() { RunFirstIn(Hook::AfterAnimation); }

    static constexpr auto SteerAxeName = "Horizontal";
    static constexpr auto ThrottleAxeName = "Vertical";
    static constexpr auto LeanAxisName = "Lean";
    static constexpr auto JumpAxisName = "Jump";
    static constexpr float BikeMass = 500;     ///< Kilograms.
    static constexpr float DropSpeed = 14.8f;  ///< Metres a second of impact that throw the rider off.
    static constexpr float ForcePopRagdoll = 400;
    static constexpr float DropFromTimeOut = 0.05f;  ///< Seconds.
    static constexpr float DropFromOffsetRate = 2;
    static constexpr float StaminaPerSecond = 1;
    static constexpr float StaminaPerJump = 3;
    static constexpr float jumpForce = 160000;  ///< Newtons, for one step.
    static constexpr float SteerSpeedRate = 0.1f;

    Ref<WheelCollider> FrontWheelCollider, RearWheelCollider;
    Ref<BikeAnimatorController> AnimatorController;  ///< On the same object.
    AudioClip PedalSound;       ///< Loops on the engine's source while he pedals, quicker as he goes.
    float EngineTorque = 1500;  ///< Newton metres at the rear wheel.
    float MaxEngineRPM = 6000, MinEngineRPM = 1000;
    float SteerAngle = 40;  ///< Degrees.
    float Speed = 0;        ///< km/h.
    float maxSpeed = 180;   ///< km/h.
    float Brake = 2500;     ///< Newton metres.
    float MotorInput = 0;
    bool brakingNow = false;
    float steerInput = 0;
    bool crashed = false;
    bool reversing = false;
    float leanInput = 0;

    Game::VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    void Init(Game::DrivableVehicle& vehicle) override;
    void DeInit(Callback callbackAfterDeInit = {}) override;
    void DropFrom() override;
    /// A crash at `relativeSpeed` metres a second, or any while both wheels are off the ground, throws the rider.
    void DropFromSpeed(float relativeSpeed);

protected:
    void OnFrame() override;
    void OnAfterAnimation() override;
    /// Pedalling is work: it has to show on his stamina.
    bool RestsRider() const override { return MotorInput <= 0; }

private:
    void ReadInputs();
    void SpendStamina();
    void Lean();
    void Drive();
    void Braking();
    void Jump();
    void UpdatePedalSound();
    void SetBrakes(float front, float rear);
    bool AnyWheelGrounded() const;
    Routine FallOff();

    Ref<Game::DrivableVehicle> mainDrivableVehicle;
};

}  // namespace Game
