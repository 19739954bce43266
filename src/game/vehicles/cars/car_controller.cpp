/*
 * Drives a car from the player's controls: the steering wheels turn each frame, while pull,
 * brakes, gears and stabilization run in the physics step. Torques stay on the wheels until they
 * are written again, so stopping, driving and braking all set motor and brake together. Leaving
 * has two stages: DeInit stops the car at once, then waits for the door animation if there is one,
 * and FinishDeInit hands the stored callback to the base class.
 */
#include "game/vehicles/cars/car_controller.h"

#include "engine/audio/audio_source.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/controls.h"
#include "game/character/player/player.h"
#include "game/combat/effects/hit_effects.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

constexpr float SteerMaxAngle = 30;  ///< Degrees.
constexpr float BrakeTorque = 100;   ///< Newton metres on each wheel of a car that is left or sunk.
constexpr float kLockingTorque = 800000;

// These are multiplied by the length of a step to give newtons or newton metres.
constexpr float EngineTorque = 30000;
constexpr float PullForce = 800000;
constexpr float RotateForce = 1000;
constexpr float StabilizationForce = 3000000;

constexpr float minScratchVelocity = 3;        ///< Metres per second along the surface.
constexpr float normalizedImpactAngle = 0.7f;  ///< The cosine of the steepest blow that still scratches.
constexpr float kScratchSeconds = 1;

float WantedSteer() {
    // Left wins when both buttons are held.
    if (Controls::GetButton(ControlNames::TurnLeftName)) return -1;
    return Controls::GetButton(ControlNames::TurnRightName) ? 1 : 0;
}

}  // namespace

void CarController::Init(Game::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    wheels = vehicle.Host().GetAllInChildren<WheelCollider>();
    if (const Ref<SteeringWheels> steering = vehicle.Get<SteeringWheels>()) steerWheels = steering->Wheels;
    // Clears the brake that an earlier StopVehicle left on the wheels, which would otherwise hold
    // the car. It loops over wheels, so the list must be filled first.
    SetWheelTorques(0, 0);
    Steer = averageSpeed = 0;
    gearbox = Gearbox(CalcMaxSpeed(false));
    carSpecific = VehicleSpecific ? VehicleSpecific->Get<CarSpecific>() : nullptr;
    if (carSpecific) vehicle.ChangeBodyColor(carSpecific->BodyRenderers);
    SetUpSounds();
}

void CarController::DeInit(Callback callbackAfterDeInit) {
    // Must run before wheels is cleared below, or the brake would reach no wheel.
    StopVehicle(false);
    EngineAudioSource->Stop();
    if (BrakeAudioSource) BrakeAudioSource->Stop();
    IsInitialized = false;
    wheels.clear();
    steerWheels.clear();
    deInitAction = std::move(callbackAfterDeInit);
    // Without a door to animate there is nothing to wait for.
    if (!carSpecific || !carSpecific->CarAnimator || !DrivableVehicle->AnimateGetInOut) return FinishDeInit();
    carSpecific->LightTaillights(false);
    carSpecific->SwingDoor(CarSpecific::LeftDoorOpenTrigger, false);
    CallAfter(carSpecific->GetOutAnimationTime, &CarController::FinishDeInit);
}

void CarController::FinishDeInit() {
    // A filled deInitAction marks a shutdown in progress, even if the callback in it is empty.
    // Once it has been taken, further calls do nothing.
    if (!deInitAction) return;
    CancelCalls(&CarController::FinishDeInit);
    carSpecific = nullptr;
    // The exchange empties deInitAction before the base runs, so a call that comes back here from
    // the callback returns at once.
    VehicleController::DeInit(*std::exchange(deInitAction, std::nullopt));
}

void CarController::Animate(Game::DrivableVehicle& vehicle) {
    if (carSpecific && vehicle.AnimateGetInOut) carSpecific->SwingDoor(CarSpecific::LeftDoorOpenTrigger, true);
}

void CarController::StopVehicle(bool inMoment) {
    // Without inMoment the car rolls on and is slowed only by the brakes set below.
    if (inMoment) MainRigidbody->SetVelocity(kZero);
    SetWheelTorques(0, BrakeTorque);
    DrivableVehicle->GetVehicleStatus()->MainCollider->Material = standartFrictionMaterial;
}

void CarController::Drowning() {
    VehicleController::Drowning();
    EngineAudioSource->Stop();
    SetWheelTorques(0, BrakeTorque);
}

float CarController::CalcMaxSpeed(bool reverse) const {
    // Reverse is held to half: a MaxSpeed of 160 with a stat of 1 gives 80.
    return DrivableVehicle->MaxSpeed * (reverse ? 0.5f : 1) * player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
}

void CarController::OnFrame() {
    if (!IsInitialized) return;
    for (const Ref<WheelCollider>& wheel : steerWheels) {
        Steer = Lerp(Steer, WantedSteer(), Time::Delta());
        wheel->SteerAngle = Steer * SteerMaxAngle;
    }
}

void CarController::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    if (!IsInitialized) return;
    speed = DrivableVehicle->Speed();
    const float throttle = Controls::GetAxis(ControlNames::VerticalName);
    const float power = engineEnabled ? throttle : 0;
    // Braking means throttle against the motion. Truncating makes speeds between -1 and 1 count as
    // standing: full reverse at 0.6 gives 0 and pulls away, while at 5.4 it gives -5 and brakes.
    isBraking = throttle * std::trunc(speed) < 0;

    BrakeEffect();
    gearbox.ShiftGears(power, speed, Time::Delta());
    ProceedEnginePitchSound(power);
    // Wheel torques persist, so at top speed they must be taken off.
    const bool mayPull = std::abs(speed) < CalcMaxSpeed(speed < 0) || power * speed < 0;
    // Throttle against the motion passes even at top speed, so the driver can still slow the car
    // from there.
    Pull(mayPull ? power : 0);

    // Going backwards flips the sign, so the nose swings the other way for the same input.
    const float turn = Sign(speed) * Controls::GetAxis(ControlNames::HorizontalName);
    MainRigidbody->AddRelativeTorque(kUp * (turn * RotateForce * Time::Delta()));
    DrivableVehicle->ApplyStabilization(StabilizationForce * Time::Delta());
}

void CarController::Pull(float power) {
    // The push on the body needs ground under the car, but the wheel torques below are set in the
    // air too.
    if (OnGround()) {
        const float strength = DrivableVehicle->Acceleration * player->stats.GetPlayerStat(StatsList::CarAcceleration);
        MainRigidbody->AddRelativeForce(kForward *
                                        (power * PullForce * Time::Delta() * gearbox.GearEffect() * strength));
    }
    // Each branch zeroes what the other sets, so no brake or drive lingers from the step before.
    // At full power, a step of 0.02 s and four wheels give 30000 * 0.02 / 4 = 150 on each.
    if (isBraking)
        SetWheelTorques(0, kLockingTorque);
    else
        SetWheelTorques(power * EngineTorque * Time::Delta() / static_cast<float>(wheels.size()), 0);
}

void CarController::SetWheelTorques(float motor, float brake) {
    for (const Ref<WheelCollider>& wheel : wheels) wheel->MotorTorque = motor, wheel->BrakeTorque = brake;
}

// Needs a collision with at least one contact, since it reads the first one unchecked.
void CarController::Particles(const Collision& collision) {
    const auto [point, normal] = collision.Contacts.front();
    const Vec3 velocity = collision.RelativeVelocity;
    // The double cross product removes the part of the velocity along the normal and leaves the
    // direction of the slide over the surface.
    const Vec3 along = Normalized(Cross(normal, Cross(velocity, normal)));
    // On flat ground, a velocity of (4, -3, 0) slides at 4 with a cosine of 4 / 5 = 0.8, so it
    // scratches. (3.5, -5, 0) slides fast enough, but its cosine of about 0.57 makes it too steep.
    const bool scrapes =
        std::abs(Dot(velocity, along)) > minScratchVelocity && Dot(along, Normalized(velocity)) > normalizedImpactAngle;
    if (!scrapes || !ScratchParticles) return;
    PoolManager& pools = *PoolManager::Instance();
    pools.ReturnToPoolWithDelay(pools.GetFromPool(ScratchParticles, point, LookRotation(along + velocity)),
                                kScratchSeconds);
}

void CarController::OnHit(Vec3 point) const {
    PointSoundManager::Instance()->PlaySoundAtPoint(point, "Hit");
    // Sparks are left out when no such effect exists; the sound plays regardless.
    if (const auto sparks = SparksHitEffect::InstanceIfAny()) sparks->Emit(point);
}

}  // namespace Game
