/*
 * Moves a traffic car by forces on its body and torque on its wheels towards the end of its
 * current lane. Init binds the driver to a car and two road points, and DeInit lets them go. The
 * trigger callback marks the road blocked, the physics step takes that as a wish for zero speed,
 * and a short timeout lifts it again. Cars that block one another compare keys through each
 * other's drivers, so that one of a ring can go. A slower update stretches the trigger with speed
 * and decides when the car is given back.
 */
#include "game/population/drivers/traffic_driver.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/camera/camera_manager.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/population/roads/road_point.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {
namespace {

/// Spawned within this many seconds, a car whose spawn point already lay outside may still be on its way in.
constexpr float kStartGrace = 2;
/// Metres a second below which it stands.
constexpr float kMoving = 0.5f;
/// Seconds of standing that no red light or queue takes.
constexpr float kGivesUp = 45;

/// The engine loop of a car's part set, when it has one.
AudioClip EngineClip(const DrivableVehicle& vehicle) {
    const Ref<VehicleSpecific> parts = vehicle.VehicleSpecificPrefab;
    const Ref<CarSpecific> car = parts ? parts->Get<CarSpecific>() : nullptr;
    return car && !car->EngineSounds.empty() ? car->EngineSounds.front() : AudioClip{};
}

}  // namespace

void TrafficDriver::OnCreate() {
    if (PseudoObstacleLayerNumber < 0) PseudoObstacleLayerNumber = static_cast<int>(Layer::TrafficPseudoObstacles);
    trigger = Get<BoxCollider>();
    if (!EngineAudioSource) EngineAudioSource = GetInChildren<AudioSource>();
}

void TrafficDriver::Init(Rigidbody& body, Ref<Object> seat, RoadPoint& from, RoadPoint& to, int lane) {
    fromPoint = &from;
    toPoint = &to;
    line = lane;
    initPoint = from.Point;
    IsControlled = true;
    stayTimeout = 0;
    initTime = stillSince = Time::Now();
    RootBody = body;
    InitialPoint = seat;
    if (seat) {
        Host().SetPosition(seat->Position());
        Host().SetRotation(seat->Rotation());
    }
    drivableVehicle = body.Get<DrivableVehicle>();
    // The box begins at the front bumper, whatever the seat's place in the car.
    const Ref<VehicleSpecific> shape = drivableVehicle ? drivableVehicle->VehicleSpecificPrefab : nullptr;
    const float seatZ = body.Host().PointToLocal(Host().Position()).z;
    // With a length of 4.6 and a seat 0.3 ahead of the car's origin this gives 2.3 - 0.3 = 2
    // metres; a seat beyond the bumper gives 0.
    frontShift = shape ? std::max(shape->MaxLength * 0.5f - seatZ, 0.0f) : 0;
    if (trigger) {
        const Vec3 size = trigger->Size();
        trigger->SetCenter(kForward * (frontShift + size.z * 0.51f) + kUp * (size.y * 0.51f));
    }
    RecalculateLane();

    steeringWheels = body.Get<SteeringWheels>();
    wheels = body.Host().GetAllInChildren<WheelCollider>();
    if (drivableVehicle) {
        drivableVehicle->SetParked(false);
        drivableVehicle->ConstraintsSetup(true);
        if (const Ref<VehicleSpecific> parts = drivableVehicle->VehicleSpecificPrefab) {
            pullForce = parts->PullForce;
            engineTorque = parts->EngineTorque;
            rotateForce = parts->RotateForce;
            brakeTorque = parts->BrakeTorque;
            steerMaxAngle = parts->SteerMaxAngle;
        }
        cruiseVel = std::min(drivableVehicle->MaxSpeed * Dice().Range(20, 40) * 0.01f, SpeedLimit);
    }
    roadBlocked = false;
    // Cleared before the start routine runs, or it could match the speed of a car seen during this
    // driver's previous drive.
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    accelerationImitation = 1;
    StartRoutine(CalculateSpeedForwardVehicles(CalculateStartSpeedTime));
    for (const Ref<WheelCollider>& wheel : wheels) wheel->MotorTorque = wheel->BrakeTorque = 0;
    if (EngineAudioSource && drivableVehicle) {
        if (const AudioClip clip = EngineClip(*drivableVehicle)) {
            EngineAudioSource->SetClip(clip);
            EngineAudioSource->Loop = true;
            EngineAudioSource->Play();
        }
    }
}

void TrafficDriver::DeInit() {
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->SetClip({});
    }
    StopAllRoutines();
    IsControlled = false;
    calculateStartSpeed = false;
    RootBody = nullptr;
    InitialPoint = nullptr;
    drivableVehicle = nullptr;
    steeringWheels = nullptr;
    wheels.clear();
    fromPoint = toPoint = nullptr;
}

void TrafficDriver::DisableControll() {
    IsControlled = false;
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->MotorTorque = 0;
        wheel->BrakeTorque = brakeTorque;
    }
}

void TrafficDriver::DestroyVehicle() {
    if (drivableVehicle) TrafficManager::Instance()->TrafficVehicleOutOfRange(*drivableVehicle);
}

void TrafficDriver::RecalculateLane() {
    if (fromPoint && toPoint)
        TrafficManager::Instance()->CalcTargetPoint(*fromPoint, *toPoint, line, startLine, target);
}

// Chooses the first speed of a newly placed car. For up to the given time it waits, frame by
// frame, for OnTriggerStay to name an obstacle: a car facing within about 0.8 degrees of the same
// way lends its velocity, a pseudo obstacle means standing still. If neither turns up, the car
// starts along its lane at the speed wanted now, which is 0 on a blocked road.
Routine TrafficDriver::CalculateSpeedForwardVehicles(float time) {
    calculateStartSpeed = true;
    bool decided = false;
    while (time > 0) {
        co_await EndOfFrame{};
        if (!RootBody) break;
        if (lastVehicle && Dot(lastVehicle->Forward(), RootBody->Host().Forward()) > 0.9999f) {
            if (const Ref<Rigidbody> ahead = lastVehicle->MainRigidbody()) RootBody->SetVelocity(ahead->Velocity());
            decided = true;
            break;
        }
        if (pseudoObsacleObject) {
            RootBody->SetVelocity(kZero);
            decided = true;
            break;
        }
        time -= Time::Delta();
    }
    if (!decided && RootBody && Length(target - startLine) > 0)
        RootBody->SetVelocity(Normalized(target - startLine) * CalcCurrentCruiseVel());
    calculateStartSpeed = false;
}

float TrafficDriver::CalcCurrentCruiseVel() const {
    if (roadBlocked) return 0;
    float kmh = cruiseVel;
    // The next point's limit counts only in the last 30 metres; with a cruise of 60 and a limit of
    // 36 the result drops from 16.7 to 10 m/s.
    if (toPoint && RootBody && Distance(RootBody->Host().Position(), toPoint->Point) < SpeedLimitDistance)
        kmh = std::min(kmh, toPoint->SpeedLimit);
    return kmh / 3.6f;
}

void TrafficDriver::Klaxon() {
    if (!roadBlocked) {
        // An open road rearms the shortest wait, so the first honk comes after 3 seconds of being
        // held up; later ones follow at random gaps of 3 to 15.
        klaxonTimeout = KlaxonTimeoutMin;
        return;
    }
    klaxonTimeout -= Time::Delta();
    if (klaxonTimeout >= 0) return;
    if (const Ref<PointSoundManager> sounds = PointSoundManager::InstanceIfAny())
        sounds->PlaySoundAtPoint(RootBody->Host().Position(), TypeOfSound::Klaxon);
    klaxonTimeout = Dice().Range(KlaxonTimeoutMin, KlaxonTimeoutMax);
}

void TrafficDriver::ProceedEnginePitchSound() {
    if (!EngineAudioSource) return;
    // Held up, it idles. Its pull stays, for when it drives on: one that had to gather it again from a standstill
    // would swing round on the spot before it moved, into the kerb or a lamp post at a corner.
    const float load = CalcCurrentCruiseVel() == 0 ? 0 : accelerationImitation;
    EngineAudioSource->Pitch =
        Lerp(EngineAudioSource->Pitch, std::clamp(load + MinPitch, MinPitch, MaxPitch), Time::Delta());
}

void TrafficDriver::OnPhysicsStep() {
    // Done before the early returns, so the record ages even for a car that is not being driven.
    // Until the trigger fills heldBy again, BlockingDriver falls back on wasHeldBy.
    wasHeldBy = std::exchange(heldBy, nullptr);
    if (!IsControlled || !RootBody || !drivableVehicle || !drivableVehicle->OnGround) return;
    const float dt = Time::Delta();
    Klaxon();
    // A contact that holds the car up sets the timer to 0.3 again, so the way opens only after
    // that long without one; a single missed contact does not make the car lurch forward.
    if (stayTimeout < 0) {
        stayTimeout = 0;
        roadBlocked = false;
    } else if (stayTimeout > 0) {
        stayTimeout -= dt;
    }

    Object& body = RootBody->Host();
    const Vec3 position = body.Position();
    if (Distance(position, target) < ReachDistance && fromPoint && toPoint) {
        TrafficManager::GetNextRoute(fromPoint, toPoint, line);
        RecalculateLane();
    }

    const Vec3 lane = target - startLine;
    const Vec3 laneDirection = Length(lane) > 0 ? Normalized(lane) : body.Forward();
    const Vec3 side = Cross(laneDirection, kUp);
    Vec3 toTarget = Length(target - position) > 0 ? Normalized(target - position) : body.Forward();
    float heading = Dot(toTarget, body.Forward());
    const float lateral = Length(lane) > 0 ? Length(Cross(target - position, lane)) / Length(lane) : 0;
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    if (lateral > traffic->RoadLineSize * LineFollowAccuracy) {
        // On a level lane this makes the sideways share four times as big: 0.1 aside and 0.995
        // ahead become 0.4 and 0.995, about 22 degrees towards the line instead of 6. The halved
        // heading lowers the desired speed meanwhile.
        toTarget = Normalized(toTarget + side * (ReturnToLineSpeed * Dot(side, toTarget)));
        heading *= 0.5f;
    }

    speed = body.DirectionToLocal(RootBody->Velocity()).z;
    const float desired = CalcCurrentCruiseVel() * std::max(std::abs(heading), MinSpeedValue);
    // Full throttle either way, with a dead band of 0.1 m/s that keeps it from flipping between
    // push and brake around the desired speed.
    const float throttle = std::abs(desired - speed) <= SpeedAccuracy ? 0 : Sign(desired - speed);
    const bool braking = Sign(throttle) * Sign(speed) < 0;

    accelerationImitation = cruiseVel == 0 ? 0 : Lerp(accelerationImitation, 1.0f, dt * AccelerationImitationRate);
    // Braking grows from 0 towards 3, by 0.18 in the first step if that lasts 0.02 seconds, and a
    // step without braking starts it over.
    onBrakeForceMultiplier = braking ? Lerp(onBrakeForceMultiplier, OnBrakeForceMultiplier, dt * OnBrakeForceRate) : 0;
    ProceedEnginePitchSound();

    const float pull = braking ? onBrakeForceMultiplier : accelerationImitation;
    RootBody->AddRelativeForce(kForward * (throttle * static_cast<float>(pullForce) * dt * pull));
    const float perWheel = wheels.empty() ? 0 : static_cast<float>(engineTorque) / static_cast<float>(wheels.size());
    for (const Ref<WheelCollider>& wheel : wheels)
        wheel->MotorTorque = throttle * perWheel * dt * accelerationImitation;

    const Vec3 localTarget = body.DirectionToLocal(toTarget);
    steer = Length(localTarget) > 0 ? Normalized(localTarget).x : 0;
    RootBody->AddRelativeTorque(kUp * (steer * static_cast<float>(rotateForce) * dt * Sign(speed)));
    if (steeringWheels) {
        // Steering narrows with speed: the full angle at a standstill, but at MaxSpeed 1 - 1/1.2
        // leaves a sixth, 10 of 60 degrees.
        const float k = 1 - std::abs(speed) / (1.2f * drivableVehicle->MaxSpeed / 3.6f);
        drivableVehicle->SteerStabilization(steer * static_cast<float>(steerMaxAngle) * k);
        for (const Ref<WheelCollider>& wheel : steeringWheels->Wheels)
            wheel->SteerAngle = static_cast<float>(steerMaxAngle) * steer * k;
    }
    drivableVehicle->ApplyStabilization(dt * StabilizationForce);
    slowUpdateProc.ProceedOnFixedUpdate();
}

void TrafficDriver::SlowUpdate() {
    if (trigger) {
        Vec3 size = trigger->Size();
        // At 20 m/s the box is 24 metres long; standing or rolling back it keeps 2. The centre
        // moves by half the length so that the near face stays at the bumper.
        size.z = std::max(speed * CollideTriggerSpeedCoef, MinTriggerSize);
        trigger->SetSize(size);
        Vec3 centre = trigger->Center();
        centre.z = frontShift + size.z * 0.5f;
        trigger->SetCenter(centre);
    }
    const Ref<SectorManager> sectors = SectorManager::InstanceIfAny();
    if (!sectors || !RootBody) return;
    const Vec3 position = RootBody->Host().Position();
    const Ref<CameraManager> camera = CameraManager::InstanceIfAny();
    const bool unseen = !camera || !camera->IsInCameraFrustrum(position);
    if (std::abs(speed) > kMoving) stillSince = Time::Now();
    // Wedged on a kerb or a post, or caught in a knot of traffic, it goes back once nobody looks.
    if (Time::Now() - stillSince > kGivesUp && unseen) return DestroyVehicle();
    if (sectors->IsInActiveSector(position)) return;
    if (Time::Now() - initTime < kStartGrace && sectors->IsInActiveSector(initPoint)) return;
    if (unseen) DestroyVehicle();
}

// Follows the chain of blocking drivers and answers true only if it leads back here within eight
// hops and no member has a lower key. Take two cars blocking each other with keys 0.2 and 0.9: the
// first meets itself on the second hop with 0.2 still the minimum and drives on, while the second
// finds 0.2 below its 0.9 and waits. A chain that ends at a car without a traffic driver gives
// false.
bool TrafficDriver::GoesFirst(DrivableVehicle& other) {
    heldBy = other;
    // Cars and drivers go back to their pools apart: a car seen before may have another driver now.
    if (heldByDriverOf.Get() != &other || (heldByDriver && heldByDriver->drivableVehicle.Get() != &other)) {
        heldByDriverOf = other;
        heldByDriver = other.Host().GetInChildren<TrafficDriver>();
    }
    // Round the ring of those who wait on one another; a queue behind this car is no ring.
    constexpr int kLongestRing = 8;
    std::pair<float, float> mine = WaitingKey(), first = mine;
    const TrafficDriver* driver = this;
    for (int i = 0; i < kLongestRing; ++i) {
        driver = driver->BlockingDriver();
        if (!driver || !driver->IsControlled) return false;
        if (driver == this) return mine <= first;
        first = std::min(first, driver->WaitingKey());
    }
    return false;
}

const TrafficDriver* TrafficDriver::BlockingDriver() const {
    const Ref<DrivableVehicle> by = heldBy ? heldBy : wasHeldBy;
    return by && by == heldByDriverOf ? heldByDriver.Get() : nullptr;
}

std::pair<float, float> TrafficDriver::WaitingKey() const {
    const Ref<DrivableVehicle> by = heldBy ? heldBy : wasHeldBy;
    if (!by || !drivableVehicle) return {kInfinity, initTime};
    // Near 1 with the obstacle dead ahead, 0 with it square to the side. The second value counts
    // only on a tie, and the infinity above ranks a car that nothing holds last.
    return {Dot(drivableVehicle->Forward(), Normalized(Horizontal(by->Position() - drivableVehicle->Position()))),
            initTime};
}

void TrafficDriver::OnTriggerStay(Collider& other) {
    if (!IsControlled || !drivableVehicle) return;
    // Its own car, and the sensors of anyone else, are no obstacle; a light's stop line is.
    const bool isPseudoObstacle = static_cast<int>(other.GetLayer()) == PseudoObstacleLayerNumber;
    if (other.Host().IsWithin(drivableVehicle->Host())) return;
    if (other.IsTrigger() && !isPseudoObstacle) return;
    const Ref<DrivableVehicle> ahead = other.Owner().Get<DrivableVehicle>();
    // The car that goes first leaves before the timer is set, so an earlier block runs out and it
    // drives on, unless something else holds it.
    if (ahead && GoesFirst(*ahead)) return;
    stayTimeout = StayTimeout;
    roadBlocked = true;
    // Obstacles are remembered only while the start routine is looking for them.
    if (!calculateStartSpeed) return;
    if (ahead) lastVehicle = ahead;
    pseudoObsacleObject = isPseudoObstacle ? Ref<Object>(other.Host()) : nullptr;
}

}  // namespace Game
