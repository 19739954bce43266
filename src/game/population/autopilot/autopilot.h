#pragma once

#include <array>

#include "engine/navigation/nav_geometry.h"
#include "engine/scene/layer.h"
#include "game/core/slow_update_proc.h"
#include "game/game.h"

namespace Engine {
class AudioSource;
class BoxCollider;
class NavAgent;
class Rigidbody;
class WheelCollider;
}  // namespace Engine

namespace Game {

class Autopilot;
class BaseNPC;
class DrivableVehicle;
class SteeringWheels;

/// One of the boxes round a chasing car that tell its autopilot what is in the way.
class CollisionTrigger : public Component {
public:
    enum class Sensor { Front, Right, Left, RightBlocking, LeftBlocking };

    Sensor SensorType = Sensor::Front;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

    Ref<Game::Autopilot> autopilot;
};

/// Drives a police car after the hero: straight at him when near, by the navigation mesh when far, round what its
/// sensors feel, backing out when stuck; once he stands still beside it, the officer gets out to fight.
class Autopilot : public Component {
public:
    using Sensor = CollisionTrigger::Sensor;
    enum class Tactic { Chase, WaypointTour };

    static constexpr auto WaterAreaName = "Water";
    static constexpr float SteerMaxAngle = 60;
    static constexpr float RotateForce = 10000;
    static constexpr float PullForce = 300000;
    static constexpr float EngineTorque = 10000;
    static constexpr float BrakeTorque = 10;
    static constexpr float OnBrakeForceMultiplier = 3;
    static constexpr float StabilizationForce = 1000000;
    static constexpr float CheckDistance = 10;  ///< Metres from a waypoint at which the next is due.
    static constexpr float SpeedLimit = 100;    ///< km/h.
    static constexpr float SpeedAccuracy = 5;   ///< km/h of difference for full throttle.
    static constexpr float CheckChaseDistance = 2;
    static constexpr float NavigatorToUseDistance = 30;
    static constexpr float TargetForwardShift = 5;
    static constexpr float SensorSizeVelocityFactor = 0.6f;
    static constexpr float MaxSensorVelocity = 50;
    static constexpr float MinSensorSize = 0;
    static constexpr float StackVelocity = 3;            ///< km/h below which it may be stuck.
    static constexpr float StackTimeToAction = 3;        ///< Seconds.
    static constexpr float OneWayTime = 1;               ///< Seconds between new destinations.
    static constexpr float MaxTargetVelocityToDrop = 5;  ///< km/h.
    static constexpr float ExitBlockedCheckFreq = 2;     ///< Seconds.
    static constexpr float PathSampleDistance = 50;
    static constexpr std::array<float, 5> SensorsExpanders{2, 1, 1, 1, 1};
    static constexpr std::array<float, 5> SensorsShift{0, 0, 0, 3, 3};

    bool DebugLog = false;
    Ref<Object> Triggers;
    Ref<NavAgent> NavMeshAgent;
    LayerMask DropPassengersBlockingLayer;
    bool DriverExit = false, DriverWasKilled = false;
    float MaxDistanceToDrop = 20;
    std::vector<Ref<Object>> waypoints;

    Event<> m_OnInit, m_DeInit;

    void InitChase(Rigidbody& vehicleBody);
    void InitWaypointTour(Rigidbody& vehicleBody, std::vector<Ref<Object>> tour);
    void Init(Rigidbody& vehicleBody, Tactic chosen);
    void DeInit();
    void OnSensorStay(Collider& other, Sensor sensor);
    virtual void DropPassangers();
    void Drowning();

    Ref<DrivableVehicle> Vehicle() const { return drivableVehicle; }
    Ref<Rigidbody> Root() const { return rootBody; }
    bool IsWorking() const { return isWorking; }
    bool IsStacked() const { return isStacked; }
    float CruiseVel() const { return cruiseVel; }
    Ref<BoxCollider> SensorBox(Sensor sensor) const { return sensors[static_cast<int>(sensor)]; }
    /// Frees the police slot of this car, once however often it is asked.
    void FreeCopSlot();

    // Each step's parts, for whoever checks them one by one.
    void ProceedSensors(float targetSpeed, float& throttle, float& steer);
    void ProceedStack(float& throttle, float& steer);
    void SetSensorFlag(Sensor sensor);
    bool SensorFlag(Sensor sensor) const;
    void SetSpeed(float metresPerSecond) { speed = metresPerSecond; }
    void UpdateSensors();

protected:
    /// Stands the car still for its crew to get out: brakes on, navigator stopped, no more driving.
    void StopToDrop();
    virtual void DropedCopKillEvent() { DriverWasKilled = true; }
    virtual void ChangeDropedCopKillEvent();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void InitSensors();
    void ClearSensorFlags();
    void Chase(float dt);
    void WaypointTour(float dt);
    void SetDestination(Vec3 point);
    bool PathRunsIntoWater() const;
    void ThrottleFixedUpdate(float throttle, float dt);
    void SteeringFixedUpdate(float steer, float dt);
    void SlowUpdate() { UpdateSensors(); }

    float lastTimeSetDestination = -1000;
    int waypointIndex = 0;
    Tactic tactic = Tactic::Chase;
    Ref<Rigidbody> target;
    int waterMask = 1 << static_cast<int>(NavArea::Water);
    Ref<DrivableVehicle> drivableVehicle;
    std::vector<Ref<WheelCollider>> wheels;
    Ref<SteeringWheels> steeringWheels;
    Ref<Rigidbody> rootBody;
    Ref<AudioSource> engineAudioSource;
    Ref<BaseNPC> instanceDriver;
    float speed = 0;  ///< Metres a second, forward.
    SlowUpdateProc slowUpdateProc{this, &Autopilot::SlowUpdate, 0.5f};
    float cruiseVel = 20;  ///< km/h.
    bool frontS = false, leftS = false, leftBlockS = false, rightS = false, rightBlockS = false;
    float stackTimer = 0;
    bool isStacked = false, isWorking = false;
    float exitBlockTime = 0;
    int stackSteerSign = 0;
    bool copSlotFreed = false;
    std::array<Ref<BoxCollider>, 5> sensors;
};

}  // namespace Game
