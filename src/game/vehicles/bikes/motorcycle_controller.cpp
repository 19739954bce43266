/*
 * Turns the player's input into steering, rear wheel torque, brakes and lean, and throws him off
 * in a crash. Each frame first reads the input into shared fields, which driving, gears, sound and
 * brakes then use; the lean is applied later, after animation. Init caches the wheels and the
 * handlebar's rest pose, and DeInit puts them back before the car's own shutdown runs. A crash
 * frees the roll, turns the rider into a ragdoll and then has him leave the vehicle.
 */
#include "game/vehicles/bikes/motorcycle_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/controls.h"
#include "game/character/player/player.h"
#include "game/character/sensors/water_sensor.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/vehicles/bikes/motorcycle_specific.h"
#include "game/vehicles/bikes/two_wheels.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/cars/simple_wheel_controller.h"

namespace Game {
namespace {

constexpr float kMostAngularVelocity = 2;  ///< Radians a second.
constexpr float kKmhPerMetreASecond = 3.6f;
constexpr float kIdleInput = 0.05f;
constexpr float kReverseLimit = 10;     ///< km/h.
// Full backward input gives 1500 * 0.25 = 375 newton metres, with a minus sign.
constexpr float kReverseShare = 0.25f;  ///< Of the engine's torque.
constexpr float kPullPerInput = 100;    ///< Newtons.
constexpr float kTurnInPlace = 5;       ///< The bars come back this much quicker once let go.
constexpr float kBrakeShareFront = 0.2f;
constexpr float kRollingBrake = 1.0f / 25;  ///< Share of the brake that holds it while nothing is pressed.

Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

}  // namespace

void MotorcycleController::Init(Game::DrivableVehicle& vehicle) {
    CarController::Init(vehicle);
    mainDrivableVehicle = vehicle;
    motorcycleSpecific = VehicleSpecific.As<MotorcycleSpecific>();
    // The lines below read motorcycleSpecific unchecked, so a vehicle with another kind of
    // specific stops here.
    if (!motorcycleSpecific) throw std::bad_cast();
    leanAngle = motorcycleSpecific->MaxLeanAngle;
    // The rider's hands are bound only after this delay. DeInit cancels the call, so that it can't
    // bind a rider who has already left.
    CallAfter(motorcycleSpecific->GetOutAnimationTime, &MotorcycleController::SwitchOnDriverModel);
    helm = motorcycleSpecific->Helm;
    // Scales the wheel's angle to the bars' angle: with HelmAngle 20 and SteerAngle 40 the factor
    // is 0.5, and a wheel at 30 degrees turns the bars by 15.
    helmAngleMultiplier = motorcycleSpecific->HelmAngle / SteerAngle;
    helmStartRotation = helm ? helm->LocalEulerAngles() : kZero;

    vehicle.ConstraintsSetup(true);
    MainRigidbody->SetMass(BikeMass);
    MainRigidbody->SetMaxAngularVelocity(kMostAngularVelocity);
    FrontWheelCollider = steerWheels.empty() ? nullptr : steerWheels.front();
    // The last wheel other than the front one is kept, which on two wheels is the rear.
    for (const Ref<WheelCollider>& wheel : wheels)
        if (wheel != FrontWheelCollider) RearWheelCollider = wheel;
    FrontWheelController = FrontWheelCollider->Get<SimpleWheelController>();
    RearWheelController = RearWheelCollider->Get<SimpleWheelController>();
    for (const auto& wheel : {FrontWheelController, RearWheelController})
        if (wheel) wheel->ResetWheelCollider();
    // Steering and leaning divide by maxSpeed, so it must not be zero.
    maxSpeed = CalcMaxSpeed(false);
    MotorInput = steerInput = leanInput = 0;
    crashed = reversing = false;
}

void MotorcycleController::SwithDriverModel(bool on) {
    const Ref<MotorcicleHandsPositionController> hands =
        motorcycleSpecific ? motorcycleSpecific->HandsController : nullptr;
    if (!hands) return;
    // Without a player or his skeleton, switching on unbinds as well, so that no former rider's
    // bones stay bound.
    if (on && player && player->GetMetarig())
        hands->BindRider(*player->GetMetarig());
    else
        hands->Unbind();
}

void MotorcycleController::DeInit(Callback callbackAfterDeInit) {
    CancelCalls(&MotorcycleController::SwitchOnDriverModel);
    // This needs motorcycleSpecific to find the hands, so it comes before that is cleared.
    SwithDriverModel(false);
    // Init saves the bars' current angle as their rest pose; bars left turned here would become
    // the next rider's straight ahead.
    if (helm) helm->SetLocalEulerAngles(helmStartRotation);
    if (MainRigidbody) {
        MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
        MainRigidbody->ResetInertia();
    }
    MotorInput = 0;
    TwoWheels::Release(FrontWheelCollider, RearWheelCollider, Brake);
    FrontWheelController = RearWheelController = nullptr;
    motorcycleSpecific = nullptr;
    helm = nullptr;
    // Comes last because the base may finish later, through a delayed call, and by then nothing of
    // the motorcycle's may be in use.
    CarController::DeInit(std::move(callbackAfterDeInit));
}

void MotorcycleController::OnFrame() {
    if (!IsInitialized) return;
    // The order matters: this sets MotorInput and reversing, Drive sets speed from the body, and
    // the calls after them work with these values.
    ReadInputs();
    if (player) player->stats.stamina.DoFixedUpdate();
    Drive();
    gearbox.ShiftGears(MotorInput, speed, Time::Delta());
    ProceedEnginePitchSound(MotorInput);
    Braking();
    BrakeEffect();
}

void MotorcycleController::ReadInputs() {
    const Ref<WaterSensor> water = DrivableVehicle->WaterSensor;
    if (DrivableVehicle->DeepInWater && water && water->InWater()) {
        // With no input, Drive gives the rear wheel no torque and Braking applies its light
        // rolling brake.
        MotorInput = 0;
        EngineAudioSource->Stop();
        return;
    }
    leanInput = Controls::GetAxis(ControlNames::LeanName);
    MotorInput = crashed ? 0 : Controls::GetAxis(ControlNames::VerticalName);
    const float wanted = Controls::GetAxis(ControlNames::HorizontalName);
    // Falls from 1 at rest to 0.75 at top speed, so the bars answer more slowly the faster it
    // goes.
    const float slowing = 1 - SteerSpeedRate * std::abs(speed) / maxSpeed;
    // At rest, a frame of 1/60 s covers 4 / 60, about 7% of the way to the wanted steer, and about
    // 33% once the bars are let go.
    const float rate = Time::Delta() * LeanRate * slowing * (wanted == 0 ? kTurnInPlace : 1);
    steerInput = Lerp(steerInput, wanted, rate);
    // Pulling back brakes while the bike still rolls forward; the same input turns into reverse
    // once it is slower than 0.1 m/s.
    reversing = MotorInput < 0 && Dot(MainRigidbody->Velocity(), Forward()) < 0.1f;
}

void MotorcycleController::Drive() {
    for (const auto& wheel : {FrontWheelController, RearWheelController})
        if (wheel) wheel->ResetWheelCollider();
    // Signed: 10 m/s forward is 36 km/h, and rolling backwards is negative.
    speed = Dot(MainRigidbody->Velocity(), DrivableVehicle->Forward()) * kKmhPerMetreASecond;
    // Full input turns the wheel 40 degrees at rest but 30 at top speed.
    const float angle = SteerAngle * steerInput * (1 - SteerSpeedRate * std::abs(speed) / maxSpeed);
    FrontWheelCollider->SteerAngle = angle;
    // The angle is added to the rest pose, not to the current one, so it doesn't build up over the
    // frames.
    if (helm) helm->SetLocalEulerAngles(WithZ(helmStartRotation, helmStartRotation.z + angle * helmAngleMultiplier));

    if (speed > maxSpeed) {
        RearWheelCollider->MotorTorque = 0;
    } else if (!reversing) {
        const float throttle = Controls::GetAxis(ControlNames::VerticalName);
        const float strength = DrivableVehicle->Acceleration * player->stats.GetPlayerStat(StatsList::CarAcceleration);
        const float pull = throttle > 0 && AnyWheelGrounded() ? strength * throttle : 0;
        // Backward input is clamped to 0, so braking never drives the wheel backwards. The gear's
        // share keeps full throttle between 150 and 3000 newton metres.
        RearWheelCollider->MotorTorque =
            EngineTorque * Clamp(MotorInput, 0.0f, 1.0f) * Clamp(gearbox.GearEffect(), 0.1f, 2.0f);
        MainRigidbody->AddForce(Forward() * (kPullPerInput * pull));
    }
    // Backing up is for getting out of a corner, in either direction of travel.
    if (reversing)
        RearWheelCollider->MotorTorque =
            std::abs(speed) < kReverseLimit ? MotorInput * EngineTorque * kReverseShare : 0;
}

// Picks one of three cases. Input within 0.05 of zero puts 100 newton metres on both wheels;
// backward input while rolling forward brakes, at full input with 500 in front and 2500 behind;
// throttle and reversing release the brakes.
void MotorcycleController::Braking() {
    const bool braking = MotorInput < -kIdleInput && !reversing;
    // It would otherwise stay lit for good after the first stop.
    isBraking = braking;
    if (std::abs(MotorInput) <= kIdleInput) {
        SetBrakes(Brake * kRollingBrake, Brake * kRollingBrake);
    } else if (braking) {
        SetBrakes(std::abs(MotorInput) * kBrakeShareFront * Brake, Brake * std::abs(MotorInput));
        // MotorInput is negative here, so this pushes against the way the bike faces, by 250
        // newtons at full input.
        if (AnyWheelGrounded()) MainRigidbody->AddForce(Forward() * (MotorInput * Brake / 10));
    } else {
        SetBrakes(0, 0);
    }
}

void MotorcycleController::SetBrakes(float front, float rear) {
    TwoWheels::SetBrakes(FrontWheelCollider, RearWheelCollider, front, rear);
}

bool MotorcycleController::AnyWheelGrounded() const {
    return TwoWheels::AnyGrounded(FrontWheelCollider, RearWheelCollider);
}

void MotorcycleController::OnAfterAnimation() {
    // In the air or upside down the bike's rotation is left to physics.
    if (!IsInitialized || !AnyWheelGrounded() || DrivableVehicle->Host().Up().y <= 0) return;
    // Below the speed for the next gear the lean grows with speed. At 45 of 180 km/h, half steer
    // gives 35 * 0.5 * 0.25, about 4.4 degrees; past that speed the share is 1 and it gives 17.5.
    const float share = speed > gearbox.SpeedToNextGear() ? 1 : speed / maxSpeed;
    const float target = -leanAngle * steerInput * share;
    const Vec3 angles = DrivableVehicle->Host().EulerAngles();
    DrivableVehicle->Host().SetEulerAngles(WithZ(angles, LerpAngle(angles.z, target, Time::Delta() * LeanRate)));
}

void MotorcycleController::DropFromSpeed(float relativeSpeed) {
    // The sign is dropped, so -15 throws him just as 15 does.
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

void MotorcycleController::DropFrom() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // Checked before the routine starts, so a refused fall leaves crashed unset and the rider
    // keeps the throttle.
    if (!interactions || !interactions->IsPossibleGetOut() || !Host().IsActive()) return;
    StartRoutine(FallOff());
}

Routine MotorcycleController::FallOff() {
    // A routine that starts after DeInit has nobody to throw and only waits.
    if (IsInitialized) {
        crashed = true;
        // Read before the body is changed, so that the ragdoll flies on with the bike's speed.
        const Vec3 velocity = MainRigidbody->Velocity();
        MainRigidbody->SetFrozenRotation({});
        Object& rider = player->Host();
        // He is lifted and detached before the ragdoll takes over, so that he starts above the
        // seat and no longer moves with the bike.
        rider.SetPosition(rider.Position() + kUp);
        rider.SetParent(nullptr);
        player->ReplaceOnRagdoll(true, velocity, false);
        PlayerInteractionsManager::Instance()->GetOutFromVehicle(true);
    }
    co_await Seconds{DropFromTimeOut};
}

}  // namespace Game
