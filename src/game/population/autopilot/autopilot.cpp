/*
 * Drives a vehicle with physics forces, either chasing the player until its crew can get out or
 * touring a list of waypoints. `Init` binds it to one vehicle body and `DeInit` releases it;
 * between the two, each physics step turns a wanted direction into throttle and steering. Those
 * two values pass through the sensors, then the stuck recovery, and only then reach the body and
 * wheels. Trigger callbacks raise the sensor flags between steps, and a completed step clears
 * them. `speed` is signed and in metres per second, while cruise speeds are in km/h, hence the
 * factor 3.6.
 */
#include "game/population/autopilot/autopilot.h"

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/dummy_driver.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {
namespace {

// An empty clip stands for a vehicle without car parts or engine sounds; `Init` then starts no
// sound.
AudioClip EngineClip(const DrivableVehicle& vehicle) {
    const Ref<VehicleSpecific> parts = vehicle.VehicleSpecificPrefab;
    const Ref<CarSpecific> car = parts ? parts->Get<CarSpecific>() : nullptr;
    return car && !car->EngineSounds.empty() ? car->EngineSounds.front() : AudioClip{};
}

}  // namespace

void CollisionTrigger::OnCreate() { autopilot = Host().GetInParents<Autopilot>(); }

void CollisionTrigger::OnFrame() {
    // The lookup is repeated each frame until it succeeds, for a sensor that gets its place under
    // an autopilot only after creation. Until then its contacts are ignored.
    if (!autopilot) autopilot = Host().GetInParents<Autopilot>();
}

void CollisionTrigger::OnTriggerStay(Collider& other) {
    if (autopilot) autopilot->OnSensorStay(other, SensorType);
}

void Autopilot::OnCreate() {
    if (!NavMeshAgent) NavMeshAgent = GetInChildren<NavAgent>(Inactive::Include);
    if (!NavMeshAgent && DebugLog) Log::Error("NavMeshAgent not found");
    if (!engineAudioSource) engineAudioSource = GetInChildren<AudioSource>(Inactive::Include);
    // Each box is stored under its sensor's enum value, the index that the size and offset tables
    // use too. A sensor that is absent leaves a null slot, which the loops over `sensors` skip.
    for (const Ref<CollisionTrigger>& sensor : Host().GetAllInChildren<CollisionTrigger>(Inactive::Include))
        sensors[static_cast<int>(sensor->SensorType)] = sensor->Get<BoxCollider>();
}

void Autopilot::InitChase(Rigidbody& vehicleBody) {
    Init(vehicleBody, Tactic::Chase);
    if (drivableVehicle) cruiseVel = drivableVehicle->MaxSpeed;
    // Gives the car a rolling start along its nose. With a `MaxSpeed` of 120 and a `SpeedLimit` of
    // 90 it sets off at 90 / 3.6 = 25 metres per second. `Init` has to run first, as it finds the
    // vehicle that `MaxSpeed` is read from.
    vehicleBody.SetVelocity(vehicleBody.Host().Forward() * (std::min(cruiseVel, SpeedLimit) / 3.6f));
    m_OnInit();
}

void Autopilot::InitWaypointTour(Rigidbody& vehicleBody, std::vector<Ref<Object>> tour) {
    Init(vehicleBody, Tactic::WaypointTour);
    waypoints = std::move(tour);
    // The points are dereferenced without a check from here on, so null ones must go first.
    std::erase(waypoints, nullptr);
    if (waypoints.size() >= 2) {
        const Vec3 position = vehicleBody.Host().Position();
        // The tour begins at the point nearest to the car, not at the first in the list. The agent
        // is given it directly, past the rate limit in `SetDestination`.
        const auto nearest = std::ranges::min_element(
            waypoints, {}, [&](const Ref<Object>& point) { return Distance(point->Position(), position); });
        waypointIndex = static_cast<int>(nearest - waypoints.begin());
        if (NavMeshAgent) NavMeshAgent->SetDestination((*nearest)->Position());
    }
    const float maxSpeed = drivableVehicle ? drivableVehicle->MaxSpeed : cruiseVel;
    // Each tour rolls its own pace as a percentage of top speed: a roll of 50 on a `MaxSpeed` of
    // 100 cruises at 50 km/h, unless `SpeedLimit` is lower.
    cruiseVel = std::min(maxSpeed * static_cast<float>(Dice().Range(20, 70)) * 0.01f, SpeedLimit);
}

void Autopilot::Init(Rigidbody& vehicleBody, Tactic chosen) {
    // A pooled autopilot starts each chase afresh: a former crew's exit or death is no concern of this car's.
    DriverExit = DriverWasKilled = false;
    isStacked = false;
    // Lets `FreeCopSlot` act once more for the new vehicle.
    copSlotFreed = false;
    instanceDriver = nullptr;
    tactic = chosen;
    rootBody = vehicleBody;
    drivableVehicle = vehicleBody.Get<DrivableVehicle>();
    steeringWheels = vehicleBody.Get<SteeringWheels>();
    wheels = vehicleBody.Host().GetAllInChildren<WheelCollider>();
    if (drivableVehicle) drivableVehicle->SetParked(false);
    if (engineAudioSource && drivableVehicle) {
        if (const AudioClip clip = EngineClip(*drivableVehicle)) {
            engineAudioSource->SetClip(clip);
            engineAudioSource->Loop = true;
            engineAudioSource->Play();
        }
    }
    // The last run may have ended with the brakes locked, by a stop, a drop or a drowning.
    for (const Ref<WheelCollider>& wheel : wheels) wheel->BrakeTorque = 0;
    // Needs `rootBody` and `drivableVehicle`, both set above, to size and place the boxes.
    InitSensors();
    if (NavMeshAgent) {
        // The agent sits under the vehicle as a navigator; it is switched on and moved back to its
        // local origin, so that paths start from there.
        NavMeshAgent->Host().SetActive(true);
        NavMeshAgent->Host().SetLocalPosition(kZero);
    }
    isWorking = true;
}

void Autopilot::DeInit() {
    isWorking = false;
    if (NavMeshAgent) {
        NavMeshAgent->Host().SetActive(false);
        NavMeshAgent->Host().SetLocalPosition(kZero);
    }
    speed = stackTimer = exitBlockTime = 0;
    stackSteerSign = 0;
    if (engineAudioSource) {
        engineAudioSource->Stop();
        engineAudioSource->SetClip({});
    }
    for (const Ref<WheelCollider>& wheel : wheels) wheel->BrakeTorque = wheel->MotorTorque = wheel->SteerAngle = 0;
    // Must come before `instanceDriver` is cleared: the death handler could not be removed from
    // the driver afterwards. The wheels are likewise zeroed above before their list is emptied.
    ChangeDropedCopKillEvent();
    wheels.clear();
    steeringWheels = nullptr;
    rootBody = nullptr;
    drivableVehicle = nullptr;
    target = nullptr;
    instanceDriver = nullptr;
    m_DeInit();
}

void Autopilot::InitSensors() {
    const Ref<VehicleSpecific> parts = drivableVehicle ? drivableVehicle->VehicleSpecificPrefab : nullptr;
    // Without vehicle parts a default size is used, so that the boxes still get sensible extents.
    const float width = parts ? parts->MaxWidth : 2.5f, height = parts ? parts->MaxHeight : 2;
    // The boxes reach out from the front bumper.
    if (Triggers && rootBody) {
        const Object& body = rootBody->Host();
        const float length = parts ? parts->MaxLength : 4;
        Triggers->SetPosition(body.Position() + body.Forward() * (length * 0.5f));
        Triggers->SetRotation(body.Rotation());
    }
    // The five boxes lie side by side without gaps. For a width of 2 the front box spans -0.5 to
    // 0.5, the side boxes run from 0.5 to 1 on either side, and the blocking ones from 1 to 1.5,
    // just outside the car's flanks.
    const float frontWidth = width * 0.5f, sideWidth = width * 0.25f;
    const float sideX = (frontWidth + sideWidth) * 0.5f, blockingX = (width + sideWidth) * 0.5f;
    const float xs[] = {0, sideX, -sideX, blockingX, -blockingX};
    const float widths[] = {frontWidth, sideWidth, sideWidth, sideWidth, sideWidth};
    for (int i = 0; i < std::ssize(sensors); ++i) {
        const Ref<BoxCollider>& box = sensors[i];
        if (!box) continue;
        box->SetSize({widths[i], height, box->Size().z});
        box->SetCenter({xs[i], height * 0.5f, box->Center().z});
    }
    UpdateSensors();
}

void Autopilot::UpdateSensors() {
    // The faster the car moves, the further it looks ahead, up to `MaxSensorVelocity`. The
    // absolute value makes reversing lengthen the boxes as well.
    const float reach = std::min(std::abs(speed), MaxSensorVelocity) * SensorSizeVelocityFactor;
    for (int i = 0; i < std::ssize(sensors); ++i) {
        const Ref<BoxCollider>& box = sensors[i];
        if (!box) continue;
        const float length = std::max(reach * SensorsExpanders[i] + SensorsShift[i], MinSensorSize);
        const Vec3 size = box->Size();
        // A box may not be flat: the least length still feels what touches the bumper.
        box->SetSize({size.x, size.y, std::max(length, 0.01f)});
        const Vec3 centre = box->Center();
        // Half the length as centre keeps the near end at the bumper while the far end moves: a
        // reach of 10, an expander of 1 and a shift of 2 give a length of 12 and a centre at 6.
        box->SetCenter({centre.x, centre.y, length * 0.5f});
    }
}

void Autopilot::OnSensorStay(Collider& other, Sensor sensor) {
    if (!rootBody) return;
    // The car's own colliders would otherwise hold its sensors on for good.
    if (drivableVehicle && other.Host().IsWithin(drivableVehicle->Host())) return;
    if (other.IsTrigger()) return;
    if (const Ref<Rigidbody> body = other.Body()) {
        // Positive when the other body moves forward faster than this car. Such a body is ignored
        // once this value plus the gap exceeds the limit: with a limit of 10 and a gap of 8, one
        // that is 3 faster is ignored, while one at equal speed raises the flag. Colliders without
        // a body skip this test and always count.
        const float closing = Dot(body->Velocity() - rootBody->Velocity(), rootBody->Host().Forward());
        const float gap = Distance(body->Host().Position(), rootBody->Host().Position());
        if (closing > MaxTargetVelocityToDrop - gap) return;
    }
    SetSensorFlag(sensor);
}

void Autopilot::SetSensorFlag(Sensor sensor) {
    switch (sensor) {
        case Sensor::Front: frontS = true; break;
        case Sensor::Right: rightS = true; break;
        case Sensor::Left: leftS = true; break;
        case Sensor::RightBlocking: rightBlockS = true; break;
        case Sensor::LeftBlocking: leftBlockS = true; break;
    }
}

bool Autopilot::SensorFlag(Sensor sensor) const {
    // The order must match the values of `Sensor`, which serve as the index.
    const bool flags[] = {frontS, rightS, leftS, rightBlockS, leftBlockS};
    return flags[static_cast<int>(sensor)];
}

void Autopilot::ClearSensorFlags() { frontS = leftS = leftBlockS = rightS = rightBlockS = false; }

void Autopilot::Drowning() {
    // Later physics steps do nothing from here until the next `Init`. The body and wheels stay
    // bound, so `DeInit` can still reset them.
    isWorking = false;
    if (rootBody) rootBody->SetVelocity(kZero);
    for (const Ref<WheelCollider>& wheel : wheels) wheel->BrakeTorque = BrakeTorque;
    if (NavMeshAgent) NavMeshAgent->IsStopped = true;
}

void Autopilot::OnPhysicsStep() {
    if (!isWorking || !rootBody) return;
    const float dt = Time::Delta();
    if (drivableVehicle && drivableVehicle->DeepInWater) return Drowning();
    slowUpdateProc.ProceedOnFixedUpdate();
    // Only the forward part of the velocity, negative in reverse. The test for being stuck below
    // uses the full length instead, so a car sliding sideways does not count as standing.
    speed = rootBody->Host().DirectionToLocal(rootBody->Velocity()).z;
    if (Length(rootBody->Velocity()) * 3.6f < StackVelocity && !isStacked) {
        // Moving again does not reset the timer, so separate slow spells add up until the car
        // counts as stuck. The recovery then runs the timer down.
        stackTimer += dt;
        if (stackTimer > StackTimeToAction) isStacked = true;
    }
    if (tactic == Tactic::Chase) {
        Chase(dt);
    } else {
        WaypointTour(dt);
    }
    if (drivableVehicle) drivableVehicle->ApplyStabilization(dt * StabilizationForce);
    // Last, once the step has used them: a flag stays up in the next step only if its sensor still
    // touches something.
    ClearSensorFlags();
}

void Autopilot::SetDestination(Vec3 point) {
    // Limits new path requests to one per `OneWayTime`, although callers ask in each step.
    if (!NavMeshAgent || Time::Now() - lastTimeSetDestination < OneWayTime) return;
    lastTimeSetDestination = Time::Now();
    NavMeshAgent->SetDestination(point);
}

bool Autopilot::PathRunsIntoWater() const {
    if (!NavMeshAgent) return false;
    // Near the hero it steers without a path: then only the ground it stands on counts.
    const std::optional<NavHit> sample = NavMeshAgent->HasPath()
                                             ? NavMeshAgent->SampleAlongPath(PathSampleDistance)
                                             : Navigation::SamplePosition(NavMeshAgent->Position(), 2);
    if (!sample) return false;
    // Each navigation area owns one bit of the mask: area 3 is tested against 1 << 3 = 8. With no
    // sample at all the answer is false, so an unknown surface does not keep the crew inside.
    return (waterMask & (1 << static_cast<int>(sample->Area))) != 0;
}

void Autopilot::Chase(float dt) {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::InstanceIfAny();
    target = nullptr;
    // While the player drives, his vehicle's body is the target; on foot, or if that vehicle has
    // none, it is his own. With no target the step applies no throttle or steering.
    if (interactions && interactions->IsDrivingAVehicle() && interactions->LastDrivableVehicle)
        target = interactions->LastDrivableVehicle->MainRigidbody();
    if (!target && players && players->Player) target = players->Player->Get<Rigidbody>();
    if (!target) return;

    Object& body = rootBody->Host();
    const Vec3 navigator = NavMeshAgent ? NavMeshAgent->Position() : body.Position();
    const Vec3 targetPosition = target->Host().Position();
    float throttle = 0, steer = 0;
    // Close to a slow target the car brakes towards a standstill, as its target speed is 0, and
    // turns to face the same way as the target.
    if (Distance(navigator, targetPosition) < MaxDistanceToDrop &&
        Length(target->Velocity()) * 3.6f < MaxTargetVelocityToDrop) {
        const Vec3 local = body.DirectionToLocal(target->Host().Forward());
        steer = Length(local) > 0 ? Normalized(local).x : 0;
        ProceedSensors(0, throttle, steer);
        // The door check runs at most once per `ExitBlockedCheckFreq`; the countdown is at the end
        // of this method.
        if (speed < MaxTargetVelocityToDrop && exitBlockTime <= 0) {
            exitBlockTime = ExitBlockedCheckFreq;
            Vec3 offset;
            const bool doorBlocked =
                drivableVehicle && drivableVehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer,
                                                                        drivableVehicle->Host(), offset, true);
            const bool isTank = drivableVehicle && drivableVehicle->GetVehicleType() == VehicleType::Tank;
            const bool deep = drivableVehicle && drivableVehicle->DeepInWater;
            // The crew leaves only through a free door, on ground that is not water, and never
            // from a tank.
            if (!doorBlocked && !deep && !PathRunsIntoWater() && !isTank) {
                isWorking = false;
                DropPassangers();
                // Skips the forces below, which would push the car that has just been stopped.
                return;
            }
        }
    } else {
        // Aims at a point ahead of the target, along its facing, rather than at the target itself.
        const Vec3 aim = targetPosition + target->Host().Forward() * TargetForwardShift;
        Vec3 direction = aim - body.Position();
        // Far away the car follows the agent's path; nearer, or while no path is ready, it heads
        // straight for the aim.
        if (NavMeshAgent && Distance(navigator, targetPosition) > NavigatorToUseDistance) {
            SetDestination(aim);
            if (NavMeshAgent->HasPath()) direction = NavMeshAgent->DesiredVelocity();
        }
        const Vec3 local = body.DirectionToLocal(direction);
        steer = Length(local) > 0 ? Normalized(local).x : 0;
        float targetSpeed = cruiseVel;
        if (Dot(direction, body.Forward()) < 0) {
            // For an aim almost straight behind, the sideways part is near 0 and would hardly turn
            // the car. Full lock at a tenth of the cruise speed brings it round, at 10 km/h for a
            // cruise of 100.
            steer = Sign(steer);
            targetSpeed = cruiseVel * 0.1f;
        }
        if (Distance(body.Position(), aim) < CheckChaseDistance) targetSpeed = 0;
        ProceedSensors(targetSpeed, throttle, steer);
    }
    ProceedStack(throttle, steer);
    ThrottleFixedUpdate(throttle, dt);
    SteeringFixedUpdate(steer, dt);
    exitBlockTime -= dt;
}

void Autopilot::WaypointTour(float dt) {
    Object& body = rootBody->Host();
    if (!waypoints.empty()) {
        // A tour of fewer than two points keeps the index of an earlier one, which may lie beyond
        // the end of this list.
        waypointIndex = std::clamp(waypointIndex, 0, static_cast<int>(waypoints.size()) - 1);
        if (Distance(body.Position(), waypoints[waypointIndex]->Position()) < CheckDistance) {
            waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
            // Backdated so that the rate limit in `SetDestination` lets the next point through in
            // this same step.
            lastTimeSetDestination = -1000;
        }
        SetDestination(waypoints[waypointIndex]->Position());
    }
    // With an empty tour the car still moves, by the agent's wish or, with no agent, straight
    // ahead.
    const Vec3 direction = NavMeshAgent ? NavMeshAgent->DesiredVelocity() : body.Forward();
    const Vec3 local = body.DirectionToLocal(direction);
    float steer = Length(local) > 0 ? Normalized(local).x : 0;
    if (Dot(direction, body.Forward()) < 0) steer = Sign(steer);
    float throttle = 0;
    ProceedSensors(cruiseVel, throttle, steer);
    ProceedStack(throttle, steer);
    ThrottleFixedUpdate(throttle, dt);
    SteeringFixedUpdate(steer, dt);
}

// Turns a target speed in km/h into throttle and corrects the steering for what the sensors feel.
// Positive steering is to the right. A stuck car gets zero throttle and unchanged steering, from
// which `ProceedStack` works.
void Autopilot::ProceedSensors(float targetSpeed, float& throttle, float& steer) {
    throttle = 0;
    if (isStacked) return;
    // Eases off rather than stopping dead: at 20 metres per second, or 72 km/h, the target becomes
    // 68.4. With a `SpeedAccuracy` of 10 that gives a throttle of -0.36.
    if (frontS) targetSpeed = speed * 3.6f * 0.95f;
    if (rightBlockS) steer = std::clamp(steer, -1.0f, 0.0f);
    if (leftBlockS) steer = std::clamp(steer, 0.0f, 1.0f);
    // Steers away from whatever is felt on one side, unless the other flank is blocked. If both
    // sides are felt and neither flank is blocked, the left one decides. The sum may leave the
    // range, as 0.8 + 0.5 = 1.3 does, so it is clamped below.
    if (leftS && !rightBlockS) {
        steer += 0.5f;
    } else if (rightS && !leftBlockS) {
        steer -= 0.5f;
    }
    throttle = std::clamp((targetSpeed - speed * 3.6f) / SpeedAccuracy, -1.0f, 1.0f);
    steer = std::clamp(steer, -1.0f, 1.0f);
}

void Autopilot::ProceedStack(float& throttle, float& steer) {
    if (!isStacked) return;
    const float dt = Time::Delta();
    if (stackTimer > 0) {
        stackTimer -= dt;
    } else {
        isStacked = false;
        stackSteerSign = 0;
    }
    // Backing out with the wheels turned the other way swings the nose towards the side the car
    // wanted. The sign is kept once chosen, so that steering that changes from step to step does
    // not make it waver.
    if (stackSteerSign == 0) stackSteerSign = -static_cast<int>(Sign(steer));
    throttle = -1;
    steer = static_cast<float>(stackSteerSign);
    if (stackTimer - std::floor(stackTimer * 0.5f) <= OneWayTime) {
        throttle = 1;
        steer = static_cast<float>(-stackSteerSign);
    }
}

void Autopilot::ThrottleFixedUpdate(float throttle, float dt) {
    float force = throttle * PullForce * dt;
    // Throttle against the direction of travel is braking and gets its own strength.
    if (Sign(throttle) * Sign(speed) < 0) force *= OnBrakeForceMultiplier;
    rootBody->AddRelativeForce(kForward * force);
    if (wheels.empty()) return;
    // The engine's torque is shared out evenly: with four wheels each gets a quarter. The check
    // above keeps this from dividing by zero.
    const float perWheel = dt * throttle * EngineTorque / static_cast<float>(wheels.size());
    for (const Ref<WheelCollider>& wheel : wheels) wheel->MotorTorque = perWheel;
}

void Autopilot::SteeringFixedUpdate(float steer, float dt) {
    const bool isTank = drivableVehicle && drivableVehicle->GetVehicleType() == VehicleType::Tank;
    constexpr float kTankTurn = 2000;  ///< A tank turns on the spot.
    // The sign of the speed reverses the turn when the car backs up, as with real steered wheels.
    // This torque turns the body even when there are no steering wheels to set.
    rootBody->AddRelativeTorque(kUp * (Sign(speed) * steer * RotateForce * dt * (isTank ? kTankTurn : 1)));
    if (!steeringWheels || !drivableVehicle) return;
    // The faster the car, the less its wheels turn: the full angle at a standstill, about 0.17 of
    // it at top speed, since 1 - 1 / 1.2 = 0.17. `MaxSpeed` is divided by 3.6 to match `speed`.
    const float k = 1 - std::abs(speed) / (1.2f * drivableVehicle->MaxSpeed / 3.6f);
    for (const Ref<WheelCollider>& wheel : steeringWheels->Wheels) wheel->SteerAngle = steer * SteerMaxAngle * k;
}

// May be reached both by a drop and by the driver's return to the pool; the flag lets just the
// first call after an `Init` give the slot back.
void Autopilot::FreeCopSlot() {
    if (copSlotFreed) return;
    copSlotFreed = true;
    const Ref<TrafficManager> traffic = TrafficManager::InstanceIfAny();
    if (!traffic) return;
    // Through the car, which the manager frees once, if the car goes back without this autopilot aboard.
    drivableVehicle ? traffic->FreeCopVehicleSlot(drivableVehicle->Host()) : traffic->FreeCopVehicleSlot();
}

void Autopilot::ChangeDropedCopKillEvent() {
    if (instanceDriver && instanceDriver->StatusNpc)
        instanceDriver->StatusNpc->DiedEvent.Remove(this, &Autopilot::DropedCopKillEvent);
}

// Stops and brakes the car as `DropPassangers` does, but leaves the driver in his seat.
void Autopilot::StopToDrop() {
    DriverExit = true;
    if (rootBody) rootBody->SetVelocity(kZero);
    isWorking = false;
    for (const Ref<WheelCollider>& wheel : wheels) wheel->BrakeTorque = BrakeTorque;
    if (NavMeshAgent) NavMeshAgent->IsStopped = true;
}

void Autopilot::DropPassangers() {
    DriverExit = true;
    isWorking = false;
    if (rootBody) rootBody->SetVelocity(kZero);
    const Ref<DummyDriver> dummy = drivableVehicle ? drivableVehicle->DummyDriver : nullptr;
    if (dummy && dummy->HaveDriver()) {
        // A driver already dead gives up his slot at once. A living one keeps it after getting
        // out, at the latest until his dummy goes back to the pool.
        DriverWasKilled = dummy->DriverDead;
        if (DriverWasKilled) FreeCopSlot();
        const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
        dummy->InitOutOfVehicle(false, players ? players->PlayerAsTarget() : nullptr, false);
        drivableVehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
        // Read only after `InitOutOfVehicle` has put him outside. He is remembered so that
        // `DeInit` can remove the death handler added below.
        instanceDriver = dummy->InitedStatusNPC();
        if (instanceDriver && instanceDriver->StatusNpc)
            instanceDriver->StatusNpc->DiedEvent.Add(this, &Autopilot::DropedCopKillEvent);
        if (!DriverWasKilled) {
            // The callback runs at some later time, when this autopilot may be gone, so it checks
            // the reference before using it.
            const Ref<Autopilot> self = *this;
            PoolManager::Instance()->AddBeforeReturnEvent(*dummy, {this, [self](Object&) {
                                                                       if (self) self->FreeCopSlot();
                                                                   }});
        }
    }
    // Done with or without a driver: the car stays braked where it stopped until the next `Init`
    // or `DeInit` releases it.
    for (const Ref<WheelCollider>& wheel : wheels) wheel->BrakeTorque = BrakeTorque;
    if (NavMeshAgent) NavMeshAgent->IsStopped = true;
}

}  // namespace Game
