#pragma once

#include "game/core/slow_update_proc.h"
#include "game/game.h"

namespace Engine {
class AudioSource;
class BoxCollider;
class Rigidbody;
class WheelCollider;
}  // namespace Engine

namespace Game {

class DrivableVehicle;
class SteeringWheels;
struct RoadPoint;

/// Drives a civilian car along the lanes of the road graph: keeps a cruise speed, slows for limits, queues behind
/// whatever fills the box in front of the car, honks while held up, and hands the car back to the traffic once it
/// has left the live part of the city unseen.
class TrafficDriver : public Component {
public:
    static constexpr float StabilizationForce = 1000000;
    static constexpr float ReturnToLineSpeed = 3;
    static constexpr float LineFollowAccuracy = 0.1f;
    static constexpr float SpeedAccuracy = 0.1f;
    static constexpr float MinSpeedValue = 0.2f;
    static constexpr float StayTimeout = 0.3f;  ///< Seconds the way must be clear before it drives on.
    static constexpr float CollideTriggerSpeedCoef = 1.2f;
    static constexpr float MinTriggerSize = 2;
    static constexpr float KlaxonTimeoutMax = 15, KlaxonTimeoutMin = 3;  ///< Seconds.
    static constexpr float SpeedLimitDistance = 30;                      ///< Metres before a limited point.
    static constexpr float SpeedLimit = 100;                             ///< km/h.
    static constexpr float OnBrakeForceMultiplier = 3, OnBrakeForceRate = 3;
    static constexpr float AccelerationImitationRate = 0.4f;
    static constexpr float MinPitch = 0.35f, MaxPitch = 1.1f;
    static constexpr auto PseudoObstaclesLayerName = "TrafficPseudoObstacles";
    static constexpr float CalculateStartSpeedTime = 1;  ///< Seconds it looks for a car ahead to match.
    static constexpr float ReachDistance = 3;            ///< Metres from a lane's end at which the next one begins.

    static inline int PseudoObstacleLayerNumber = -1;

    Ref<Rigidbody> RootBody;
    Ref<Object> InitialPoint;  ///< The seat.
    Ref<AudioSource> EngineAudioSource;
    bool IsControlled = true;

    /// Takes over a car that the traffic has just put on the lane `line` from `from` to `to`.
    void Init(Rigidbody& body, Ref<Object> seat, RoadPoint& from, RoadPoint& to, int line);
    void DeInit();
    void DisableControll();
    void DestroyVehicle();
    /// Metres a second that it wants now.
    float CalcCurrentCruiseVel() const;

    float CruiseVel() const { return cruiseVel; }
    bool RoadBlocked() const { return roadBlocked; }
    float KlaxonTimeout() const { return klaxonTimeout; }
    Vec3 Target() const { return target; }
    const RoadPoint* ToPoint() const { return toPoint; }
    Ref<Game::DrivableVehicle> Vehicle() const { return drivableVehicle; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;

    void Klaxon();
    void ProceedEnginePitchSound();
    void SlowUpdate();
    Routine CalculateSpeedForwardVehicles(float time);
    void RecalculateLane();
    /// Of cars that hold one another up in a ring, as at a junction where they turn across each other, the one that
    /// has its own obstacle most to its side drives on; on a tie, the one that came first.
    bool GoesFirst(DrivableVehicle& other);
    const TrafficDriver* BlockingDriver() const;
    /// What decides who of a ring goes first: the lowest.
    std::pair<float, float> WaitingKey() const;

    int pullForce = 300000, engineTorque = 10000, rotateForce = 10000;
    float brakeTorque = 50;
    int steerMaxAngle = 60;
    RoadPoint *fromPoint = nullptr, *toPoint = nullptr;
    Vec3 target, startLine;
    int line = 1;
    float cruiseVel = 20;  ///< km/h.
    Ref<Game::DrivableVehicle> drivableVehicle;
    std::vector<Ref<WheelCollider>> wheels;
    Ref<SteeringWheels> steeringWheels;
    float speed = 0;  ///< Metres a second, forward.
    float stayTimeout = 0;
    SlowUpdateProc slowUpdateProc{this, &TrafficDriver::SlowUpdate, 0.5f};
    Ref<BoxCollider> trigger;
    float frontShift = 0;  ///< Metres from the seat to the front bumper.
    float klaxonTimeout = KlaxonTimeoutMin;
    float initTime = 0;
    float stillSince = 0;
    Vec3 initPoint;
    bool roadBlocked = false;
    float accelerationImitation = 1;
    float steer = 0;
    Ref<Game::DrivableVehicle> lastVehicle;
    Ref<Object> pseudoObsacleObject;
    bool calculateStartSpeed = false;
    /// The car in the front box this step and the last; another driver reads them to see whether they are stuck on
    /// one another.
    Ref<Game::DrivableVehicle> heldBy, wasHeldBy;
    Ref<Game::DrivableVehicle> heldByDriverOf;
    Ref<TrafficDriver> heldByDriver;
    float onBrakeForceMultiplier = OnBrakeForceMultiplier;
};

}  // namespace Game
