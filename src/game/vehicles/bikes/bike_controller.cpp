/*
 * Turns the rider's input into steering, torque and brakes on two wheel colliders, and handles
 * hops, wheelies and crashes. Each frame reads the input first, then lets stamina veto it, and
 * only then drives, brakes and plays sound, all from the shared MotorInput and reversing. A crash
 * sets crashed, which silences throttle and steering, and after a short delay turns the rider into
 * a ragdoll and takes him off the bike.
 */
#include "game/vehicles/bikes/bike_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/camera/input/controls.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/vehicles/bikes/drivable_bike.h"
#include "game/vehicles/bikes/two_wheels.h"
#include "game/vehicles/cars/drivable_car.h"

namespace Game {
namespace {

constexpr float kMostAngularVelocity = 2;  ///< Radians a second.
constexpr float kKmhPerMetreASecond = 3.6f;
constexpr float kTiredStamina = 10;  ///< At or below it he cannot pedal.
constexpr float kLeastLean = 0.3f;
constexpr float kLeanTorque = 5000;  ///< Newton metres.
constexpr float kIdleInput = 0.05f;
constexpr float kReverseLimit = 10;         ///< km/h.
constexpr float kReverseShare = 1.0f / 5;   ///< Of the pedals' torque.
constexpr float kRollingBrake = 1.0f / 25;  ///< Share of the brake that holds it while nothing is pressed.
constexpr float kBrakeShareFront = 1.0f / 5;
constexpr float kRiderLift = 2;     ///< Metres he is thrown up.
constexpr float kLyingDown = 0.4f;  ///< The height of its up axis.

}  // namespace

void BikeController::Init(Game::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    mainDrivableVehicle = vehicle;
    // Physics may not roll the bike over during the ride; DeInit and FallOff lift this again.
    MainRigidbody->SetFrozenRotation({.Z = true});
    MainRigidbody->SetMass(BikeMass);
    MainRigidbody->SetMaxAngularVelocity(kMostAngularVelocity);
    const Ref<SteeringWheels> steering = vehicle.Get<SteeringWheels>();
    FrontWheelCollider = steering && !steering->Wheels.empty() ? steering->Wheels.front() : nullptr;
    // Whichever wheel is not the front one becomes the rear; with several, the last found wins.
    // Without both wheels OnFrame does nothing.
    for (const Ref<WheelCollider>& wheel : vehicle.Host().GetAllInChildren<WheelCollider>(Inactive::Include))
        if (wheel != FrontWheelCollider) RearWheelCollider = wheel;
    if (!AnimatorController) AnimatorController = Get<BikeAnimatorController>();
    if (const Ref<DrivableBike> bike = vehicle.Get<DrivableBike>(); bike && AnimatorController)
        AnimatorController->Init(*this, bike->animator());
    // Replaces the default: a vehicle limit of 100 with a stat of 1.2 gives 120 km/h.
    maxSpeed = vehicle.MaxSpeed * player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
    // Clears what the previous ride left behind, including crashed, which nothing else here
    // resets.
    MotorInput = steerInput = leanInput = Speed = 0;
    crashed = reversing = brakingNow = false;
}

void BikeController::DeInit(Callback callbackAfterDeInit) {
    if (MainRigidbody) {
        MainRigidbody->SetFrozenRotation({});
        MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
        MainRigidbody->ResetInertia();
    }
    MotorInput = 0;
    TwoWheels::Release(FrontWheelCollider, RearWheelCollider, Brake);
    if (AnimatorController) AnimatorController->DeInit();
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void BikeController::OnFrame() {
    if (!IsInitialized || !FrontWheelCollider || !RearWheelCollider) return;
    ReadInputs();
    // Must run before Lean, Drive and Braking, since it may set MotorInput to zero.
    SpendStamina();
    Lean();
    Drive();
    Braking();
    UpdatePedalSound();
}

void BikeController::UpdatePedalSound() {
    constexpr float kSlowPitch = 0.6f, kFastPitch = 1.6f;
    if (!EngineAudioSource || !PedalSound) return;
    // Silent while he coasts, brakes or has the rear wheel in the air.
    if (MotorInput <= 0 || !RearWheelCollider->IsGrounded()) {
        if (EngineAudioSource->IsPlaying()) EngineAudioSource->Stop();
        return;
    }
    if (EngineAudioSource->Clip() != PedalSound) EngineAudioSource->SetClip(PedalSound);
    // At half the top speed the pitch is 1.1.
    EngineAudioSource->Pitch = Lerp(kSlowPitch, kFastPitch, std::abs(Speed) / maxSpeed);
    if (!EngineAudioSource->IsPlaying()) EngineAudioSource->Play();
}

void BikeController::ReadInputs() {
    leanInput = Controls::GetAxis(LeanAxisName);
    if (Controls::GetButtonDown(JumpAxisName)) Jump();
    MotorInput = crashed ? 0 : Controls::GetAxis(ThrottleAxeName);
    steerInput = crashed ? 0 : Controls::GetAxis(SteerAxeName);
    // Pulling back while rolling forward brakes; only when the bike already rolls backward does it
    // drive in reverse.
    reversing = MotorInput < 0 && Dot(MainRigidbody->Velocity(), Forward()) < 0;
}

void BikeController::SpendStamina() {
    CharacterStat& stamina = player->stats.stamina;
    if (MotorInput > 0)
        stamina.SetAmount(-Time::Delta() * StaminaPerSecond);
    else
        stamina.DoFixedUpdate();
    // Only forward input is dropped, so a tired rider can still brake.
    if (stamina.Current <= kTiredStamina && MotorInput > 0) MotorInput = 0;
}

void BikeController::Lean() {
    // The torque turns the bike about its own sideways axis, lifting or dipping the front, and
    // only while he pedals. A lean of 0.5 gives 2500 newton metres.
    if (std::abs(leanInput) > kLeastLean && MotorInput > 0)
        MainRigidbody->AddRelativeTorque(Vec3{leanInput * kLeanTorque, 0, 0});
}

void BikeController::Drive() {
    Speed = Dot(MainRigidbody->Velocity(), Forward()) * kKmhPerMetreASecond;
    FrontWheelCollider->SteerAngle = steerInput * SteerAngle;
    // Speed is signed, so this cap concerns forward travel; reverse has its own limit of 10 km/h
    // below. Full reverse gives -300 newton metres.
    if (Speed > maxSpeed)
        RearWheelCollider->MotorTorque = 0;
    else if (!reversing)
        RearWheelCollider->MotorTorque = EngineTorque * Clamp(MotorInput, 0.0f, 1.0f);
    else
        RearWheelCollider->MotorTorque =
            std::abs(Speed) < kReverseLimit ? MotorInput * EngineTorque * kReverseShare : 0;
}

void BikeController::Braking() {
    brakingNow = MotorInput < 0 && !reversing;
    // With the default Brake of 2500, an idle bike gets 100 on each wheel, while full braking puts
    // 500 on the front and 2500 on the rear.
    if (std::abs(MotorInput) <= kIdleInput)
        SetBrakes(Brake * kRollingBrake, Brake * kRollingBrake);
    else if (brakingNow)
        SetBrakes(std::abs(MotorInput) * kBrakeShareFront * Brake, Brake * std::abs(MotorInput));
    else
        SetBrakes(0, 0);
}

void BikeController::Jump() {
    if (!RearWheelCollider || !RearWheelCollider->IsGrounded()) return;
    player->stats.stamina.SetAmount(-StaminaPerJump);
    // On 500 kilograms this is 320 metres a second squared; over a physics step of 0.02 seconds it
    // would add 6.4 metres a second.
    MainRigidbody->AddForce(kUp * jumpForce);
}

void BikeController::SetBrakes(float front, float rear) {
    TwoWheels::SetBrakes(FrontWheelCollider, RearWheelCollider, front, rear);
}

bool BikeController::AnyWheelGrounded() const { return TwoWheels::AnyGrounded(FrontWheelCollider, RearWheelCollider); }

void BikeController::OnAfterAnimation() {
    // In the air the roll is left as it is; with a wheel down it is set to zero, and pitch and
    // heading are kept.
    if (!IsInitialized || !AnyWheelGrounded()) return;
    const Vec3 angles = DrivableVehicle->Host().EulerAngles();
    DrivableVehicle->Host().SetEulerAngles({angles.x, angles.y, 0});
}

void BikeController::DropFromSpeed(float relativeSpeed) {
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

void BikeController::DropFrom() {
    // One fall per ride: further hits are ignored until Init clears the flag.
    if (!crashed) StartRoutine(FallOff());
}

Routine BikeController::FallOff() {
    crashed = true;
    co_await Seconds{DropFromTimeOut};
    // The ride may have ended during the wait.
    if (!IsInitialized) co_return;
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    Object& rider = player->Host();
    // He is still the bike's child, so this lifts him along the bike's own up axis.
    rider.SetLocalPosition(kUp * kRiderLift);
    // With the bike tipped by more than about 66 degrees that axis points mostly sideways, so he
    // is raised once more.
    if (DrivableVehicle->Host().Up().y < kLyingDown) rider.Move(kUp * kRiderLift);
    rider.SetParent(nullptr);
    // Undoes the swap that BikeAnimatorController made when he got on.
    interactions.SwitchSkeletons(false, true);
    player->ResetRotation();
    const Ref<Object> ragdoll = player->ReplaceOnRagdoll(true, false);
    MainRigidbody->SetFrozenRotation({});
    if (ragdoll) {
        const Vec3 angles = ragdoll->EulerAngles();
        ragdoll->SetEulerAngles({angles.x, angles.y, 0});
    }
    interactions.GetOutFromVehicle(true);
}

}  // namespace Game
