/*
 * Turns throttle and steering into wheel torques, brakes, engine sound, exhaust and moving tracks.
 * Init copies the tank's parts and resets the motion state, the physics step drives, and the frame
 * step places wheels and track bones and scrolls the tracks. The physics step reads the inputs
 * after motor and brakes have run, so those two work with the values of the step before.
 * DisableEngine and DeInit both silence the engine and give the exhausts back to the pool.
 */
#include "game/vehicles/tank/tank_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/camera/input/controls.h"
#include "game/character/player/player.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles/attach.h"
#include "game/vehicles/tank/drivable_tank.h"

namespace Game {
namespace {

// One turn a minute is 360 degrees in 60 seconds, hence 6.
constexpr float RpmMultipler = 6;       ///< Degrees a second for each turn a minute.
constexpr float OffsetReducer = 1000;   ///< Turns a minute for each texture's length a second of the tracks.
constexpr float kTurningHelpLimit = 1;  ///< Radians a second of yaw above which turning is left to the tracks.
constexpr float kAudioEasing = 3;       ///< A second.
constexpr float kIdlePitch = 0.7f;

// A side without wheels reads 0 instead of dividing by zero, so its gears and track stand still.
float Average(const std::vector<Ref<WheelCollider>>& wheels, float (*read)(const WheelCollider&)) {
    if (wheels.empty()) return 0;
    float sum = 0;
    for (const Ref<WheelCollider>& wheel : wheels) sum += read(*wheel);
    return sum / static_cast<float>(wheels.size());
}

float RpmOf(const WheelCollider& wheel) { return wheel.Rpm(); }

}  // namespace

void TankController::OnCreate() {
    SoundManager::Instance()->GameSoundChanged.Add(this, &TankController::OnGameSoundChanged);
}

void TankController::Init(Game::DrivableVehicle& vehicle) {
    engineEnabled = true;
    VehicleController::Init(vehicle);
    // The vehicle must carry a DrivableTank, because its parts are read below without a check.
    tank = vehicle.Get<DrivableTank>();
    currentVolume = SoundManager::Instance()->GetValueByType(SoundManager::SoundType::GameSound);
    if (EngineRunningAudioSource) {
        EngineRunningAudioSource->SetClip(EngineRunningAudioClip);
        EngineRunningAudioSource->Loop = true;
        EngineRunningAudioSource->Volume = currentVolume;
        EngineRunningAudioSource->Play();
    }
    wheelTransformLeft = tank->WheelTransformLeft, wheelTransformsRight = tank->WheelTransformsRight;
    wheelCollidersLeft = tank->WheelCollidersLeft, wheelCollidersRight = tank->WheelCollidersRight;
    uselessGearTransformsLeft = tank->UselessGearTransformsLeft;
    uselessGearTransformsRight = tank->UselessGearTransformsRight;
    trackBoneTransformsLeft = tank->TrackBoneTransformsLeft, trackBoneTransformsRight = tank->TrackBoneTransformsRight;
    trackObjectLeft = tank->TrackObjectLeft, trackObjectRight = tank->TrackObjectRight;
    exhaustGasPoint = tank->ExhaustGasPoint;
    allWheelColliders = wheelCollidersLeft;
    allWheelColliders.insert(allWheelColliders.end(), wheelCollidersRight.begin(), wheelCollidersRight.end());
    const auto restOf = [](const std::vector<Ref<Object>>& bones) {
        std::vector<Vec3> rest;
        for (const Ref<Object>& bone : bones) rest.push_back(bone->LocalPosition());
        return rest;
    };
    // Rest positions are read once and kept while the number of bones stays the same. Only their x
    // and z matter later, since followBones replaces y.
    if (trackBoneRestLeft.size() != trackBoneTransformsLeft.size()) trackBoneRestLeft = restOf(trackBoneTransformsLeft);
    if (trackBoneRestRight.size() != trackBoneTransformsRight.size())
        trackBoneRestRight = restOf(trackBoneTransformsRight);

    // The player's stat scales the vehicle's own limit: 60 with a stat of 1.2 gives 72.
    MaxSpeed = vehicle.MaxSpeed * player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
    SetUpExhaust();
    MainRigidbody->SetMaxAngularVelocity(MaxAngularVelocity);
    rotationValueLeft.assign(wheelCollidersLeft.size(), 0);
    rotationValueRight.assign(wheelCollidersRight.size(), 0);
    speed = acceleration = lastVelocity = motorInput = steerInput = 0;
    // Releases the strong brake that an earlier DeInit left on the wheels.
    SetBrakes(0);
}

void TankController::OnFrame() {
    if (!IsInitialized) return;
    FollowWheels(wheelTransformLeft, wheelCollidersLeft, rotationValueLeft);
    FollowWheels(wheelTransformsRight, wheelCollidersRight, rotationValueRight);
    const auto followBones = [](const std::vector<Ref<Object>>& bones, const std::vector<Vec3>& rest,
                                const std::vector<Ref<WheelCollider>>& wheels) {
        for (std::size_t i = 0; i < bones.size() && i < wheels.size() && i < rest.size(); ++i) {
            const Object& parent = *bones[i]->Parent();
            // The wheel's centre is brought into the space of the bone's parent and lowered by the
            // radius, so the bone lies under the wheel: a centre at 0.2 with a radius of 0.5 gives
            // -0.3.
            const float wheelBottom = parent.PointToLocal(wheels[i]->WheelPosition()).y - wheels[i]->Radius;
            bones[i]->SetLocalPosition({rest[i].x, wheelBottom, rest[i].z});
        }
    };
    followBones(trackBoneTransformsLeft, trackBoneRestLeft, wheelCollidersLeft);
    followBones(trackBoneTransformsRight, trackBoneRestRight, wheelCollidersRight);
    const auto scroll = [&](const Ref<Renderer>& track, const std::vector<Ref<WheelCollider>>& wheels) {
        if (!track || track->Materials.empty()) return;
        const float rpm = Average(wheels, RpmOf);
        Material& material = *track->Materials.front();
        // TrackOffset is taken off before the wrap and added back after it, so only the scrolled
        // part stays within one texture length. At 100 rpm and a multiplier of 1, a frame of 0.02
        // seconds scrolls by 0.012. Backward rolling gives a negative part, which fmod keeps
        // negative.
        material.Offset.y =
            TrackOffset + std::fmod(material.Offset.y - TrackOffset +
                                        rpm * TrackScrollSpeedMultipler * Time::Delta() / OffsetReducer * RpmMultipler,
                                    1.0f);
    };
    scroll(trackObjectLeft, wheelCollidersLeft);
    scroll(trackObjectRight, wheelCollidersRight);
}

void TankController::FollowWheels(const std::vector<Ref<Object>>& models, const std::vector<Ref<WheelCollider>>& wheels,
                                  std::vector<float>& rotation) {
    for (std::size_t i = 0; i < models.size() && i < wheels.size(); ++i) {
        const WheelCollider& wheel = *wheels[i];
        // The wrap keeps the angle small, so float precision does not fade over a long drive. At
        // 60 rpm a frame of 0.02 seconds adds 7.2 degrees.
        rotation[i] = std::fmod(rotation[i] + wheel.Rpm() * RpmMultipler * Time::Delta(), 360.0f);
        models[i]->SetPose(wheel.WheelPosition(), wheel.Rotation() * Euler(rotation[i], 0, 0));
    }
}

void TankController::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    if (!IsInitialized || !engineEnabled) return;
    AnimateGears(Time::Delta());
    Engine();
    Braking();
    Inputs();
    Audio();
    ShowExhaust();
}

void TankController::AnimateGears(float delta) {
    const auto turn = [delta](const std::vector<Ref<Object>>& gears, const std::vector<Ref<WheelCollider>>& wheels) {
        // These gears are not paired with wheels of their own, so they take their side's average:
        // 50 rpm turns them 6 degrees in a step of 0.02 seconds.
        const float degrees = Average(wheels, RpmOf) * RpmMultipler * delta;
        for (const Ref<Object>& gear : gears) gear->RotateLocal(Euler(degrees, 0, 0));
    };
    turn(uselessGearTransformsLeft, wheelCollidersLeft);
    turn(uselessGearTransformsRight, wheelCollidersRight);
}

float TankController::TrackTorque(const WheelCollider& wheel, float side) const {
    // Reverse pushes both sides alike, past the curve, the ground check and the rpm limit. The
    // input is negative here and so is the torque, until the shown speed reaches 30.
    if (reversing) return speed < kReverseSpeedLimit ? motorInput * EngineTorque : 0;
    if (!wheel.IsGrounded() || std::abs(wheel.Rpm()) >= MaxWheelRpm) return 0;
    // Full throttle with steering at 0.5 gives the left side 1.5, cut to 1, and the right side
    // 0.5. With no throttle and full steering the sides get 1 and -1, which turns the tank on the
    // spot. Negative throttle counts as 0 here.
    const float drive = Clamp(Clamp(motorInput, 0, 1) + Clamp(steerInput * side, -1, 1), -1, 1);
    return EngineTorque * drive * EngineTorqueCurve.Evaluate(speed);
}

void TankController::Engine() {
    // Above the top speed zeros are still written, because the wheels would otherwise keep the
    // torque of the last step. The turning help is skipped as well.
    const bool tooFast = speed > MaxSpeed;
    for (const Ref<WheelCollider>& wheel : wheelCollidersLeft)
        wheel->MotorTorque = tooFast ? 0 : TrackTorque(*wheel, 1);
    for (const Ref<WheelCollider>& wheel : wheelCollidersRight)
        wheel->MotorTorque = tooFast ? 0 : TrackTorque(*wheel, -1);
    if (tooFast) return;

    constexpr std::size_t kThirdWheel = 2;
    // A side with fewer than three wheels counts as off the ground, so a tank with two on each
    // side gets no turning help.
    const auto thirdGrounded = [](const std::vector<Ref<WheelCollider>>& wheels) {
        return wheels.size() > kThirdWheel && wheels[kThirdWheel]->IsGrounded();
    };
    const bool grounded = thirdGrounded(wheelCollidersLeft) || thirdGrounded(wheelCollidersRight);
    if (grounded && std::abs(MainRigidbody->AngularVelocity().y) < kTurningHelpLimit) {
        // Reversing flips the help. Once the first wheels on both sides roll back faster than 10
        // rpm, Inputs has flipped steerInput too, and the two flips cancel out.
        const float turn = (reversing ? -1.0f : 1.0f) * steerInput * SteerTorque;
        MainRigidbody->AddRelativeTorque(kUp * turn, ForceMode::Acceleration);
    }
}

// One wheel speaks for the whole tank, the first on the left if there is one. Without wheels the
// answer is 0, which is slow enough to reverse.
float TankController::FirstWheelRpm() const { return allWheelColliders.empty() ? 0 : allWheelColliders.front()->Rpm(); }

void TankController::Braking() {
    float brake = 0;
    // A coasting tank is held with 250 / 5 = 50 at the defaults, but only when slow and hardly
    // steered. Pulling back at speed brakes in proportion, so an input of -0.6 gives 150. In the
    // remaining cases the brakes are released.
    if (motorInput == 0) {
        if (speed < SmoothBrakeSpeed && std::abs(steerInput) < 0.1f) brake = BrakeTorque / SmoothBrakeTorqueReducer;
    } else if (motorInput < -0.1f && FirstWheelRpm() > MinSpeedToHardBrake) {
        brake = BrakeTorque * std::abs(motorInput);
    }
    SetBrakes(brake);
}

void TankController::Inputs() {
    motorInput = Controls::GetAxis(ThrottleAxeName);
    steerInput = Controls::GetAxis(SteerAxeName);
    // The limit equals the one for hard braking, so pulling back on a fast tank first brakes it
    // and drives it backwards only once the wheel turns slower than 50 rpm.
    reversing = motorInput < 0 && FirstWheelRpm() < SpeedToReversing;
    // Both sides must roll back, since in a turn on the spot one side does so alone.
    const bool rollingBack = !wheelCollidersLeft.empty() && !wheelCollidersRight.empty() &&
                             wheelCollidersLeft.front()->Rpm() < MoveDownRpm &&
                             wheelCollidersRight.front()->Rpm() < MoveDownRpm;
    if (rollingBack && reversing) steerInput = -steerInput;

    const Vec3 velocity = MainRigidbody->Velocity();
    speed = Length(velocity) * ToShowSpeedMultipler;
    const float forward = Dot(velocity, MainRigidbody->Host().Forward());
    acceleration = (forward - lastVelocity) / Time::Delta();
    // Drag grows with forward acceleration: 5 gives 0.5, and from 10 upwards it stays at 1. While
    // the tank slows down the clamp gives 0, so drag adds nothing to the braking.
    MainRigidbody->SetDrag(Clamp(acceleration / AccelerationReducer, 0, 1));
    lastVelocity = forward;
    // Absolute values keep opposed tracks from cancelling out: 300 and -300 average to 300 rpm,
    // which makes 1500 for the engine.
    const float rpm = Average(allWheelColliders, [](const WheelCollider& wheel) { return std::abs(wheel.Rpm()); });
    engineRPM = Clamp(rpm * EngineRpmMultipler, MinEngineRPM, MaxEngineRPM);
}

void TankController::Audio() {
    if (!EngineRunningAudioSource) return;
    const float throttle = Clamp01(std::abs(motorInput));
    // Steering stops at 0.5, so that doubled in the volume it weighs as much as full throttle.
    // Full input at top revs gives a pitch of 0.7 + 0.35 + 0.15 + 0.5 = 1.7, and an idle engine
    // stays at 0.7 with 0.55 of the volume.
    const float steering = Clamp(std::abs(steerInput), 0, 0.5f);
    // MaxEngineRPM must lie above MinEngineRPM, or this divides by zero or runs backwards.
    const float revs = (engineRPM - MinEngineRPM) / (MaxEngineRPM - MinEngineRPM);
    const float pitch = kIdlePitch + 0.35f * throttle + 0.3f * steering + 0.5f * revs;
    const float volume = currentVolume * (0.55f + 0.45f * std::max(throttle, 2 * steering));
    // A step of 0.02 seconds closes 0.06 of the gap, and the clamp keeps a long step from
    // overshooting.
    const float easing = Clamp01(Time::Delta() * kAudioEasing);
    EngineRunningAudioSource->Pitch = Lerp(EngineRunningAudioSource->Pitch, pitch, easing);
    EngineRunningAudioSource->Volume = Lerp(EngineRunningAudioSource->Volume, volume, easing);
}

void TankController::SetUpExhaust() {
    if (!exhaustGasPoint) return;
    const auto take = [&](Template prefab, Ref<Object>& taken) -> Ref<ParticleSystem> {
        if (!prefab) return nullptr;
        taken = AttachFromPool(prefab, *exhaustGasPoint);
        return taken->GetInChildren<ParticleSystem>(Inactive::Include);
    };
    // An exhaust still held from an earlier Init is kept, so its object is not replaced and lost
    // to the pool.
    if (!normalExhaustObject) initedNormalExhaustGas = take(NormalExhaust, normalExhaustObject);
    if (!heavyExhaustObject) initedHeavyExhaustGas = take(HeavyExhaust, heavyExhaustObject);
}

void TankController::ShowExhaust() {
    // It breathes while it idles or creeps, and blackens as it pulls away hard or runs fast.
    const bool pulling = std::abs(motorInput) > 0.5f && speed < NormalExhaustMaxSpeed;
    // With full throttle the smoke is heavy at a shown speed of 10, normal at 20 and heavy again
    // from 25.
    const bool heavy = pulling || speed >= SmokeInitMinSpeed;
    const auto emit = [](const Ref<ParticleSystem>& system, bool on) {
        // Acting only on a change keeps a running effect from being started anew on each step.
        if (!system || system->IsEmitting() == on) return;
        on ? system->Play() : system->Stop();
    };
    emit(initedNormalExhaustGas, !heavy);
    emit(initedHeavyExhaustGas, heavy);
}

void TankController::RemoveExhaust() {
    constexpr float kFadeSeconds = 2;  ///< The last puffs drift away meanwhile.
    PoolManager& pools = *PoolManager::Instance();
    for (Ref<ParticleSystem>* system : {&initedNormalExhaustGas, &initedHeavyExhaustGas}) {
        // Both fields are emptied here and below, so a DeInit after DisableEngine finds nothing to
        // return twice.
        if (*system) std::exchange(*system, nullptr)->Stop();
    }
    for (Ref<Object>* exhaust : {&normalExhaustObject, &heavyExhaustObject}) {
        if (!*exhaust) continue;
        const Ref<Object> gone = std::exchange(*exhaust, nullptr);
        // Detached first, so the last smoke stays behind instead of moving with the tank during
        // the delay.
        gone->SetParent(nullptr);
        pools.ReturnToPoolWithDelay(gone, kFadeSeconds);
    }
}

void TankController::SetBrakes(float torque) {
    for (const Ref<WheelCollider>& wheel : allWheelColliders) wheel->BrakeTorque = torque;
}

void TankController::DisableEngine() {
    VehicleController::DisableEngine();
    RemoveExhaust();
    if (EngineRunningAudioSource) EngineRunningAudioSource->Stop();
}

void TankController::Drowning() {
    VehicleController::Drowning();
    SetBrakes(BrakeTorque);
}

void TankController::DeInit(Callback callbackAfterDeInit) {
    // With the flag down the physics step no longer writes torques or brakes, so the values set
    // below stay in force until the next Init.
    engineEnabled = false;
    VehicleController::DeInit(std::move(callbackAfterDeInit));
    if (EngineRunningAudioSource) EngineRunningAudioSource->Stop();
    RemoveExhaust();
    SetBrakes(BrakeTorque * DeInitBrakeMultipler);
    for (const Ref<WheelCollider>& wheel : allWheelColliders) wheel->MotorTorque = 0;
}

}  // namespace Game
