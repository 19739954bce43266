/*
 * Carries a vehicle through its life in the pool: Init readies body, paint and status, Drive
 * attaches a pooled controller, GetOut releases it and DeInit undoes what is left. During an exit
 * the controller waits in oldController until its callback runs FinishGettingOut; Drive and DeInit
 * hurry it first, since they switch the same wheels. Each physics step reads the water, checks the
 * ground and brakes a vehicle that StopVehicle left rolling. A slower check removes it outside the
 * active sectors, unless it carries the hero.
 */
#include "game/vehicles/drivable_vehicle.h"

#include <algorithm>
#include <ranges>

#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/sensors/water_sensor.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/session/debug_log.h"
#include "game/core/world/sector_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/population/autopilot/autopilot.h"
#include "game/population/driver_status.h"
#include "game/population/drivers/traffic_driver.h"
#include "game/population/dummy_driver.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/vehicles/attach.h"
#include "game/vehicles/robot/car_transformer.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

constexpr float MagicConstant = 0.083f;   ///< The twelfth in a box's inertia.
constexpr float BrakeTorqueOnStart = 10;  ///< Newton metres.
/// How hard a car that nobody drives any more slows down until it stands, in metres per second squared: from a town
/// speed it stands within a few seconds. Standing, its hand brake holds it.
constexpr float kRollOutDeceleration = 4;
constexpr float kStandingSpeed = 0.5f;  ///< Metres per second.
constexpr float kWaterCheckPeriod = 0.5f;
constexpr float kHitTimerRate = 2;
constexpr float kKmhPerMetreASecond = 3.6f;

/// Whether something is in the space that the driver would stand up in.
bool IsDriverCovered(const Object& driver, LayerMask blockers) {
    constexpr float kCheckedShare = 0.8f;
    const Ref<CapsuleCollider> capsule = driver.Get<CapsuleCollider>();
    const Vec3 top = driver.Position() + capsule->Center() + driver.Up() * (capsule->Height() / 2);
    // The ray runs from the top of the capsule down through 80% of its height, so the lowest
    // fifth, where the ground may reach in, doesn't count.
    return Physics::Raycast(top, -driver.Up(), kCheckedShare * capsule->Height(), blockers).has_value();
}

/// The hero, where a scene has one; vehicles also stand in scenes without him.
Ref<Player> TheHero() {
    const Ref<PlayerManager> heroes = PlayerManager::InstanceIfAny();
    return heroes ? heroes->Player : Ref<Player>{};
}

}  // namespace

Ref<DrivableVehicle> VehicleSource::RootVehicle() {
    // OnCreate fills this in for the source it finds; the search through the parents serves one
    // that is asked earlier.
    if (!owner) owner = Host().GetInParents<DrivableVehicle>();
    return owner;
}

void DrivableVehicle::OnCreate() {
    AnimateGetInOut = true;
    vehicleSource = GetInChildren<VehicleSource>(Inactive::Include);
    vehicleSource->owner = this;
    isTransformer = static_cast<bool>(Get<CarTransformer>());
}

void DrivableVehicle::OnEnable() { StartRoutine(CheckWater()); }

void DrivableVehicle::Init() {
    rollingOut = false;
    brakedWheels.clear();
    // Drawn once per Init and kept, so that parts put on later get the same paint as the body.
    bodyMaterialIndex = BodyMaterials.empty() ? 0 : Dice().Range(0, static_cast<int>(BodyMaterials.size()));
    if (!VehicleControllerPrefab)
        throw std::runtime_error(Host().Name() + " DrivableVehicle is missing VehicleControllerPrefab");
    GetVehicleStatus()->Initialization(true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeBodyColor(BodyRenderers);
    if (!WaterSensor) WaterSensor = GetInChildren<Game::WaterSensor>();
    if (WaterSensor) WaterSensor->Init();
    PoolManager::Instance()->AddBeforeReturnEvent(this, {this, &DrivableVehicle::LetHeroOff});
}

/// Whatever takes it away leaves him where he is, never inside it in its pool.
void DrivableVehicle::LetHeroOff(Object&) {
    // Runs just before the vehicle goes back to its pool. A hero who isn't inside it is left
    // alone.
    const Ref<Player> hero = TheHero();
    if (hero && hero->Host().IsWithin(Host())) hero->Host().SetParent(nullptr);
}

void DrivableVehicle::DeInit() {
    // An exit still in progress has to end first, or its callback would later act on a pooled
    // vehicle.
    HurryOldController();
    // The field is emptied before the controller is shut down, so the vehicle already counts as
    // undriven. FinishDeInit follows at once, because nothing here waits for a door to close.
    if (const Ref<VehicleController> attached = std::exchange(controller, nullptr)) {
        attached->DeInit();
        attached->FinishDeInit();
        PoolManager::Instance()->ReturnToPool(attached);
        ChangeSubstrate(true);
    }
    RemoveObstacle();
    if (WaterSensor) WaterSensor->Reset();
    waterDepth = Game::WaterSensor::defaultSurfaceHeight;
    DeepInWater = false;
}

Ref<Rigidbody> DrivableVehicle::MainRigidbody() const { return Get<Rigidbody>(); }

Ref<VehicleStatus> DrivableVehicle::GetVehicleStatus() const { return GetInChildren<VehicleStatus>(Inactive::Include); }

bool DrivableVehicle::DriverIsVulnerable() const { return !GetVehicleStatus()->IsArmored; }

// Projecting on the forward axis drops sideways sliding and makes reversing negative: 10 m/s
// straight ahead is 36, straight back -36.
float DrivableVehicle::Speed() const { return Dot(MainRigidbody()->Velocity(), Forward()) * kKmhPerMetreASecond; }

bool DrivableVehicle::IsAbleToEnter() const {
    return Length(MainRigidbody()->Velocity()) < MaxSpeedToEnter && !isTransformer;
}

bool DrivableVehicle::PointOnTheLeft(Vec3 point) const { return Dot(point - Position(), Host().Right()) < 0; }

Vec3 DrivableVehicle::GetExitPosition(bool toLeft) const {
    // Entry 0 is the left side and entry 1 the right; at() throws if the vehicle has fewer.
    return VehiclePoints.EnterFromPositions.at(toLeft ? 0 : 1)->Position();
}

bool DrivableVehicle::Hides(Vec3 from, Vec3 to) const {
    // All hits along the line are looked at, since something else may stand in front of the
    // vehicle. Comparing roots counts colliders anywhere in the same hierarchy, and triggers don't
    // hide anything.
    return std::ranges::any_of(Physics::RaycastAll(from, to - from, Distance(from, to)), [this](const RaycastHit& hit) {
        return !hit.Collider->IsTrigger() && &hit.Collider->Host().Root() == &Host().Root();
    });
}

// The result tells only whether the left side is blocked, while offset is set in every case: left
// if free, otherwise right, and upwards if both are blocked. It is a world-space displacement, not
// a position. With horizontalCheckOnly the space around the driver isn't tested.
bool DrivableVehicle::IsDoorBlockedOffset(LayerMask blockedLayerMask, const Object& driver, Vec3& offset,
                                          bool horizontalCheckOnly) const {
    const Vec3 origin = Position() + Host().Up() * (VehicleSpecificPrefab->MaxHeight / 2);
    const Vec3 right = Host().Right();
    const bool leftBlocked = Physics::Raycast(origin, -right, ExitLeftMinDistance, blockedLayerMask) ||
                             (!horizontalCheckOnly && IsDriverCovered(driver, blockedLayerMask));
    if (!leftBlocked)
        offset = -right * ExitLeftMinDistance;
    else if (!Physics::Raycast(origin, right, ExitRightMinDistance, blockedLayerMask))
        offset = right * ExitRightMinDistance;
    else
        offset = kUp * ExitUpMinDistance;
    return leftBlocked;
}

void DrivableVehicle::Drive(Player& driver) {
    // A second call while driven changes nothing, so there is never more than one live controller.
    if (!VehicleControllerPrefab || controller) return;
    HurryOldController();
    // The wheels must be on before the controller's Init, which may look for them.
    ChangeSubstrate(false);
    const Ref<VehicleStatus> status = GetVehicleStatus();
    status->SetCameraIgnoreCollision();
    status->Faction = driver.Faction;
    MainRigidbody()->SetVelocity(kZero);

    controller = AttachFromPool(VehicleControllerPrefab, Host()).Get<VehicleController>();
    // Hooked up before the controller starts, so that the simple model comes back however the
    // controller is returned.
    PoolManager::Instance()->AddBeforeReturnEvent(controller, {this, &DrivableVehicle::OnControllerReturning});
    controller->Init(*this);
    if (SimpleModel) SimpleModel->SetActive(false);
    // Whoever drove it for the city lets go of it.
    if (const Ref<TrafficDriver> traffic = GetInChildren<TrafficDriver>()) {
        // Its control is switched off before it is pooled, so that it doesn't steer against the
        // new controller.
        traffic->DisableControll();
        PoolManager::Instance()->ReturnToPool(traffic);
    }
    if (const Ref<Autopilot> autopilot = GetInChildren<Autopilot>(); autopilot && autopilot->IsWorking())
        autopilot->DeInit();
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny()) hub->Event->GetIntoVehicleEvent(this);
    AnimateGetInOut = true;
}

void DrivableVehicle::OnControllerReturning(Object&) {
    if (SimpleModel) SimpleModel->SetActive(true);
}

// Starts the exit but doesn't finish it: the driver is cleared now, while the wheels and the
// pooled controller wait for the callback.
void DrivableVehicle::GetOut() {
    if (controller) {
        // Moved before DeInit is called, so that a callback which runs at once already finds it in
        // oldController. The captured Ref guards against the vehicle being gone by then.
        oldController = std::exchange(controller, nullptr);
        oldController->DeInit([self = Ref(this)] {
            if (self) self->FinishGettingOut();
        });
    }
    GetVehicleStatus()->RemoveCameraIgnoreCollision();
    ResetDriver();
}

void DrivableVehicle::FinishGettingOut() {
    ChangeSubstrate(true);
    // The field is emptied in the same step, so a later HurryOldController finds nothing to
    // finish.
    PoolManager::Instance()->ReturnToPool(std::exchange(oldController, nullptr));
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny()) hub->Event->GetOutVehicleEvent(this);
}

/// Left to its own time, it would take the wheels from under the next drive.
void DrivableVehicle::HurryOldController() {
    if (oldController) oldController->FinishDeInit();
}

void DrivableVehicle::ResetDriver() {
    CurrentDriver = nullptr;
    GetVehicleStatus()->Faction = Faction::NoneFaction;
}

void DrivableVehicle::SetDummyDriver(Game::DummyDriver& driver) {
    DummyDriver = driver;
    // The status stands for whoever sits inside, and receives the drowning damage in
    // OnPhysicsStep.
    CurrentDriver = driver.DriverStatus;
    PoolManager::Instance()->AddBeforeReturnEvent(driver, {this, &DrivableVehicle::OnDummyDriverReturning});
}

void DrivableVehicle::OnDummyDriverReturning(Object&) {
    DummyDriver = nullptr;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // If this is the vehicle the player interactions last used, the current driver and faction may
    // no longer be the dummy's, so they are kept.
    if (interactions && interactions->LastDrivableVehicle.Get() == this) return;
    ResetDriver();
}

void DrivableVehicle::ChangeSubstrate(bool isParked) {
    if (!Wheels || !VehicleSubstrateColider) return;
    // Exactly one of the two is active: wheels for driving, the plain collider for standing.
    // Without both objects neither is touched.
    Wheels->SetActive(!isParked);
    VehicleSubstrateColider->SetActive(isParked);
}

void DrivableVehicle::StopVehicle() {
    // The foot comes off the pedal, whatever it last pressed.
    brakedWheels = Host().GetAllInChildren<WheelCollider>();
    for (const Ref<WheelCollider>& wheel : brakedWheels) {
        wheel->MotorTorque = 0;
        wheel->BrakeTorque = BrakeTorqueOnStart;
    }
    rollingOut = true;
}

void DrivableVehicle::RollOut() {
    const Ref<Rigidbody> body = MainRigidbody();
    // A dummy counts as driving only while alive and with a TrafficDriver on board; a dead one
    // lets the vehicle roll out.
    const bool driven = controller || (DummyDriver && DummyDriver->HaveDriver() && !DummyDriver->DriverDead &&
                                       GetInChildren<TrafficDriver>());
    const bool standing = !body || Length(body->Velocity()) < kStandingSpeed;
    // Wheels may be destroyed between steps, and the force below is divided by how many remain.
    std::erase_if(brakedWheels, [](const Ref<WheelCollider>& wheel) { return !wheel; });
    const std::vector<Ref<WheelCollider>>& wheels = brakedWheels;
    if (driven || standing || wheels.empty()) {
        rollingOut = false;
        // A new driver sets the brakes himself, so they are left as they are. Otherwise the light
        // starting torque stays on and holds the standing vehicle.
        if (!driven) {
            for (const Ref<WheelCollider>& wheel : wheels) wheel->BrakeTorque = BrakeTorqueOnStart;
        }
        brakedWheels.clear();
        return;
    }
    // Spread over the wheels, enough to slow the whole body by that much.
    const float perWheel = body->Mass() * kRollOutDeceleration / static_cast<float>(wheels.size());
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->MotorTorque = 0;
        // Torque is force times radius: 1200 kg on four wheels needs 1200 N each, which at a
        // radius of 0.35 m is 420 Nm. The lower limit keeps very light bodies braked.
        wheel->BrakeTorque = std::max(BrakeTorqueOnStart, perWheel * wheel->Radius);
    }
}

void DrivableVehicle::ApplyCenterOfMass(Ref<Object> centerOfMass) {
    if (!MainRigidbody() || !centerOfMass) return;
    // The marker's local position ignores the vehicle's scale, so it is multiplied in. This
    // expects the marker to be a direct child.
    MainRigidbody()->SetCenterOfMass(centerOfMass->LocalPosition() * Host().LocalScale());
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor() {
    const Quat rotation = Rotation();
    // World bounds are aligned to the world's axes, so the body is turned straight while it is
    // measured. A box of 2 by 4 m turned by 45 degrees would otherwise measure about 4.2 both
    // ways. The rotation is put back straight after.
    Host().SetRotation(kNoRotation);
    const Vec3 size = GetVehicleStatus()->Get<Collider>()->WorldBounds().Size();
    Host().SetRotation(rotation);

    const Vec3 square = size * size;
    Rigidbody& body = *MainRigidbody();
    // The inertia of a solid box: for 1200 kg and a size of 2, 1.5 and 4 m, the x part is (2.25 +
    // 16) * 99.6, or about 1818.
    body.SetInertia(Vec3(square.y + square.z, square.x + square.z, square.x + square.y) *
                    (body.Mass() * MagicConstant));
    body.SetAngularVelocity(kZero);
}

void DrivableVehicle::ChangeBodyColor(const std::vector<Ref<Renderer>>& renderers) const {
    if (!Tuning || BodyMaterials.empty()) return;
    const auto isPaint = [](const MaterialPtr& material) { return material->GetFloat(kPaintMark) != 0; };
    for (const Ref<Renderer>& renderer : renderers) {
        // Searched from the end, so the last slot marked as paint is the one replaced; a renderer
        // without one keeps its materials. The new material needs the mark too, or the next
        // repaint won't find the slot.
        auto slots = renderer->Materials | std::views::reverse;
        if (const auto last = std::ranges::find_if(slots, isPaint); last != slots.end())
            *last = BodyMaterials[bodyMaterialIndex];
    }
}

bool DrivableVehicle::AddObstacle() {
    // Repeated calls keep the first obstacle, and the result is true either way.
    if (obstacle) return true;
    obstacle = Host().Add<NavObstacle>();
    obstacle->Size = vehicleSource->SourceCollider->Size();
    obstacle->Center = vehicleSource->SourceCollider->Center();
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    // Emptying the field lets AddObstacle make a new one later, and makes a second removal
    // harmless.
    if (obstacle) std::exchange(obstacle, nullptr)->DestroyComponent();
}

void DrivableVehicle::OnPhysicsStep() {
    verySlowUpdateProc.ProceedOnFixedUpdate();
    // Runs down by 2 a second and rests just below -1, so a timer set to 1 gets there in about a
    // second.
    if (hitTimer > -1) hitTimer -= kHitTimerRate * Time::Delta();
    if (WaterSensor) {
        waterDepth = WaterSensor->CurrWaterSurfaceHeight();
        if (WaterSensor->InWater() && DeepInWater && CurrentDriver) {
            // Repeats on every step for as long as the vehicle is deep in water and has a driver.
            CurrentDriver->Drowning(waterDepth, 1);
            if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny())
                hub->Event->VehicleDrawingEvent(this);
        }
    }
    if (DeepInWater && DummyDriver && DummyDriver->HaveDriver())
        DummyDriver->DropRagdoll({}, kUp, true, true, waterDepth);
    CheckLocationOnGround();
    // Comes last, and costs nothing once RollOut has cleared the flag.
    if (rollingOut) RollOut();
}

Routine DrivableVehicle::CheckWater() {
    for (;;) {
        // waterDepth is the height of the surface, not a depth. The limit turns with the body:
        // with a margin of 1 m it lies 1 m above the position when upright, level with it on its
        // side and 1 m below on its roof, so an overturned vehicle floods sooner.
        DeepInWater = waterDepth > Position().y + Host().Up().y * MaxAcceptableWaterHigh;
        co_await Seconds{kWaterCheckPeriod};
    }
}

void DrivableVehicle::VerySlowUpdate() {
    // The sectors follow the hero, and may lag behind him for a moment.
    if (CarriesHero()) return;
    const Ref<SectorManager> sectors = SectorManager::InstanceIfAny();
    // Scenes without a sector manager never remove vehicles this way.
    if (sectors && !sectors->IsInActiveSector(Position())) DestroyVehicle();
}

bool DrivableVehicle::CarriesHero() const {
    if (controller) return true;
    const Ref<Player> hero = TheHero();
    // He can be inside without a controller, for example while an exit is still finishing.
    return hero && hero->Host().IsWithin(Host());
}

void DrivableVehicle::DestroyVehicle() {
    // Checked here as well as in VerySlowUpdate, because this can be called directly.
    if (CarriesHero()) return;
    if (GetInChildren<TrafficDriver>()) {
        // Vehicles with a traffic driver are handed to the traffic manager, which decides what
        // becomes of them. Without a manager they go to the pool like the rest.
        if (const Ref<TrafficManager> traffic = TrafficManager::InstanceIfAny())
            return traffic->TrafficVehicleOutOfRange(*this);
    }
    // Destroying is the last resort, for a vehicle that the pool doesn't take.
    if (PoolManager::Instance()->ReturnToPool(this)) return;
    LogDebug("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
    Host().Destroy();
}

}  // namespace Game
