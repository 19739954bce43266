#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/curve.h"
#include "game/vehicles/vehicle_controller.h"

namespace Engine {
class ParticleSystem;
class WheelCollider;
}  // namespace Engine

namespace Game {

class DrivableTank;

/// Drives a tank by its tracks: turning gives the two sides opposite torques, and a little yaw helps it turn on the
/// spot.
class TankController : public VehicleController {
public:
    static constexpr auto SteerAxeName = "Horizontal";
    static constexpr auto ThrottleAxeName = "Vertical";
    static constexpr float MaxAngularVelocity = 5;  ///< Radians a second.
    static constexpr float MaxWheelRpm = 1000;
    static constexpr float SmoothBrakeTorqueReducer = 5;
    static constexpr float SmoothBrakeSpeed = 25;     ///< Shown speed below which a coasting tank is held.
    static constexpr float MinSpeedToHardBrake = 50;  ///< Rpm of the first wheel.
    static constexpr float SpeedToReversing = 50;     ///< Rpm of the first wheel.
    static constexpr float AccelerationReducer = 10;
    static constexpr float ToShowSpeedMultipler = 3;  ///< From metres a second to the shown speed.
    static constexpr float EngineRpmMultipler = 5;
    static constexpr float SmokeInitMinSpeed = 25;      ///< Shown speed from which it smokes heavily.
    static constexpr float NormalExhaustMaxSpeed = 15;  ///< Shown speed up to which it only breathes.
    static constexpr float DeInitBrakeMultipler = 10;
    static constexpr float MoveDownRpm = -10;        ///< Rolling backwards.
    static constexpr float kReverseSpeedLimit = 30;  ///< Shown speed.

    float TrackOffset = 0;
    float TrackScrollSpeedMultipler = 1;
    Curve EngineTorqueCurve;   ///< A share of `EngineTorque` over the shown speed.
    float EngineTorque = 250;  ///< Newton metres a wheel.
    float BrakeTorque = 250;   ///< Newton metres a wheel.
    float MinEngineRPM = 1000, MaxEngineRPM = 5000;
    float MaxSpeed = 80;    ///< Shown speed.
    float SteerTorque = 3;  ///< Radians a second squared of help in turning.
    Ref<AudioSource> EngineRunningAudioSource;
    AudioClip EngineRunningAudioClip;
    Template NormalExhaust, HeavyExhaust;

    Game::VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    bool EngineEnabled() const { return engineEnabled; }
    /// The shown speed.
    float CurrentSpeed() const { return speed; }
    bool Reversing() const { return reversing; }

    void Init(Game::DrivableVehicle& vehicle) override;
    void DeInit(Callback callbackAfterDeInit = {}) override;
    void DisableEngine() override;

    /// The torque on one track's wheel, `side` +1 on the left and -1 on the right.
    float TrackTorque(const WheelCollider& wheel, float side) const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Drowning() override;

private:
    void OnGameSoundChanged(float value) { currentVolume = value; }
    void AnimateGears(float delta);
    void Engine();
    void Braking();
    void Inputs();
    void Audio();
    void FollowWheels(const std::vector<Ref<Object>>& models, const std::vector<Ref<WheelCollider>>& wheels,
                      std::vector<float>& rotation);
    void SetUpExhaust();
    void RemoveExhaust();
    void ShowExhaust();
    void SetBrakes(float torque);
    float FirstWheelRpm() const;

    Ref<DrivableTank> tank;
    std::vector<Ref<Object>> wheelTransformLeft, wheelTransformsRight;
    std::vector<Ref<WheelCollider>> wheelCollidersLeft, wheelCollidersRight;
    std::vector<Ref<Object>> uselessGearTransformsLeft, uselessGearTransformsRight;
    std::vector<Ref<Object>> trackBoneTransformsLeft, trackBoneTransformsRight;
    Ref<Renderer> trackObjectLeft, trackObjectRight;
    Ref<Object> exhaustGasPoint;
    std::vector<Ref<WheelCollider>> allWheelColliders;
    std::vector<float> rotationValueLeft, rotationValueRight;  ///< Degrees that each road wheel has turned.
    std::vector<Vec3> trackBoneRestLeft, trackBoneRestRight;
    bool reversing = false;
    float speed = 0;
    float acceleration = 0;
    float lastVelocity = 0;
    float engineRPM = 0;
    float motorInput = 0, steerInput = 0;
    float currentVolume = 1;
    float gearAngle = 0;  ///< Degrees.
    Ref<ParticleSystem> initedNormalExhaustGas, initedHeavyExhaustGas;
    Ref<Object> normalExhaustObject, heavyExhaustObject;
};

}  // namespace Game
