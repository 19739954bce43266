/*
 * Seats a driver model in a vehicle and later swaps it for a pooled NPC. InitDriver sets up the
 * model, its hit target and its pose, and from then on HaveDriver holds until he leaves. He leaves
 * either through GetOut, a routine that spreads the exit over time, or through DropRagdoll, which
 * throws him out limp at once. Both fetch the NPC with TakeNpc and end with DeInitTrafficDriver,
 * DeInitDriver and ReturnSelf, in that order. DriverDie leaves the body in the seat and sets
 * DriverDead, which a later exit reads.
 */
#include "game/population/dummy_driver.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/autopilot/autopilot.h"
#include "game/population/driver_status.h"
#include "game/population/drivers/traffic_driver.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/ragdoll/ragdoll_parts.h"
#include "game/population/smart/smart_humanoid_animation_controller.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {
namespace {

/// Metres beside the door at which he stands up.
constexpr float kBesideDoor = 1.2f;
/// Metres below the water's surface at which a drowned driver's body floats.
constexpr float kBelowSurface = 1.6f;

}  // namespace

// Copies the root pose whatever the two names are, then pairs children by name at each level.
// Target children without a namesake keep their pose; among source siblings that share a name, the
// last one wins.
void DummyDriver::CopyTransformRecurse(const Object& source, Object& target) {
    target.SetLocalPosition(source.LocalPosition());
    target.SetLocalRotation(source.LocalRotation());
    target.SetLocalScale(source.LocalScale());
    for (const Ref<Object>& child : source.Children()) {
        for (const Ref<Object>& match : target.Children()) {
            if (match->Name() == child->Name()) CopyTransformRecurse(*child, *match);
        }
    }
}

// Without a DriverModel this returns before it touches anything, so the vehicle is not told of a
// driver.
void DummyDriver::InitDriver(DrivableVehicle& vehicle) {
    if (!DriverModel) return;
    driverOnVehicle = true;
    localDrivableVehicle = vehicle;
    const Ref<PoolManager> pools = PoolManager::Instance();
    const Ref<Object> seat = vehicle.VehiclePoints.TrafficDriverPosition;
    initedDriverModel = pools->GetFromPool(DriverModel, seat ? seat->Position() : Position(), vehicle.Rotation());
    // The parent must be set before the pose is copied below, because that copy writes local
    // values, which count from the vehicle.
    initedDriverModel->SetParent(vehicle.Host());

    if (!driverStatusGO && DriverVehStatusPrefab) {
        const Ref<Object> hips = FindHips(*initedDriverModel);
        const Object& prototype = DriverVehStatusPrefab.Prototype();
        driverStatusGO = pools->GetFromPool(DriverVehStatusPrefab);
        driverStatusGO->SetParent(hips ? *hips : *initedDriverModel);
        // Set after parenting, since the template's pose is local: it is the offset from the hips,
        // or from the model's root if no hips are found.
        driverStatusGO->SetLocalPose(prototype.LocalPosition(), prototype.LocalRotation());
        // Whoever returns the hit target to the pool, both references to it are cleared, so
        // DeInitDriver cannot return it a second time.
        pools->AddBeforeReturnEvent(driverStatusGO, {this, [this](Object&) {
                                                         driverStatusGO = nullptr;
                                                         DriverStatus = nullptr;
                                                     }});
    }
    if (driverStatusGO) {
        DriverStatus = driverStatusGO->Get<Game::DriverStatus>();
        if (DriverStatus) DriverStatus->Init(Host(), vehicle.DriverIsVulnerable());
    }
    vehicle.SetDummyDriver(*this);
    // This component goes back to a pool and is used again, so the mark of an earlier death must
    // not carry over.
    DriverDead = false;
    const Ref<VehicleSpecific> parts = vehicle.VehicleSpecificPrefab;
    driverIdeal = parts ? parts->Skeleton : nullptr;
    // The skeleton's pose covers the root too, so it replaces the seat position that the model was
    // fetched with.
    if (driverIdeal) CopyTransformRecurse(*driverIdeal, *initedDriverModel);
}

void DummyDriver::DeInitDriver() {
    driverOnVehicle = false;
    const Ref<PoolManager> pools = PoolManager::Instance();
    // The field is emptied before the pool is called, so nothing that runs during the return still
    // finds the model here.
    if (initedDriverModel) pools->ReturnToPool(std::exchange(initedDriverModel, nullptr));
    if (driverStatusGO) pools->ReturnToPool(std::exchange(driverStatusGO, nullptr));
    DriverStatus = nullptr;
    localDrivableVehicle = nullptr;
    initedStatusNpc = nullptr;
}

// Finds the traffic driver through the vehicle, so it has to run before DeInitDriver clears that
// reference.
void DummyDriver::DeInitTrafficDriver() {
    if (!localDrivableVehicle) return;
    if (const Ref<TrafficDriver> driver = localDrivableVehicle->Host().GetInChildren<TrafficDriver>())
        PoolManager::Instance()->ReturnToPool(driver);
}

// Fetches the NPC at the seated model's place, so the model must not have been returned yet. Gives
// null if there is no template, no model or nothing from the pool, and callers then go on without
// an NPC.
Ref<BaseNPC> DummyDriver::TakeNpc() {
    if (!DriverNPC || !initedDriverModel) return {};
    const Ref<PoolManager> pools = PoolManager::Instance();
    const Ref<BaseNPC> npc =
        pools->GetFromPool<BaseNPC>(DriverNPC, initedDriverModel->Position(), initedDriverModel->Rotation());
    if (!npc) return {};
    // Wounds taken in the seat carry over, while the maximum stays the NPC's own: a driver with 40
    // health left gets out with 40, not with full health.
    if (npc->StatusNpc && DriverStatus)
        npc->StatusNpc->Health.Setup(DriverStatus->Health.Current, npc->StatusNpc->Health.Max);
    return npc;
}

void DummyDriver::InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    if (HaveDriver()) StartRoutine(GetOut(force, disturber, isReplaceOnRagdoll));
}

Routine DummyDriver::GetOut(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    using Type = BaseNPC::NPCControllerType;
    // Cleared before the first wait, so HaveDriver turns false and a second request to get out or
    // to drop him does nothing while this routine runs.
    driverOnVehicle = false;
    // Kept in a local because the routine outlives several waits and still needs the vehicle at
    // its end.
    const Ref<DrivableVehicle> vehicle = localDrivableVehicle;
    const Ref<TrafficManager> traffic = TrafficManager::InstanceIfAny();
    initedStatusNpc = TakeNpc();
    const Ref<BaseNPC> npc = initedStatusNpc;
    if (npc) {
        if (traffic) {
            traffic->TakePedestrianSlot(npc);
            // Tied to the NPC's return to the pool, so the slot taken above is given back however
            // he disappears.
            PoolManager::Instance()->AddBeforeReturnEvent(npc, {traffic, [traffic](Object&) {
                                                                    if (traffic) traffic->FreePedestrianSlot();
                                                                }});
        }
        npc->ChangeController(Type::Smart);
        const Ref<SmartHumanoidController> smart = npc->CurrentControllerAs<SmartHumanoidController>();
        if (smart) smart->InitBackToDummyLogic();
        // Still inside, he must not shove the car about.
        if (vehicle) npc->Host().SetParent(vehicle->Host());
        // Only his solid parts: his sight and his feelers stay triggers when he is out.
        std::vector<Ref<Collider>> solids;
        // Only colliders that were solid are remembered, so that the step after the wait makes
        // just these solid again.
        for (const Ref<Collider>& collider : npc->Host().GetAllInChildren<Collider>()) {
            if (collider->IsTrigger()) continue;
            solids.push_back(collider);
            collider->SetTrigger(true);
        }
        // Kinematic for the frame in the car, so that forces and gravity do not move him away from
        // the seat.
        if (npc->NPCRigidbody) npc->NPCRigidbody->SetKinematic(true);
        if (smart && smart->AnimationController && vehicle)
            smart->AnimationController->StartInCar(static_cast<int>(vehicle->GetVehicleType()), force, DriverDead);
        co_await NextFrame{};
        // The NPC, his colliders and the model are tested again, since each may have gone during
        // the frame that passed.
        if (npc) {
            npc->Host().SetActive(true);
            for (const Ref<Collider>& collider : solids) {
                if (collider) collider->SetTrigger(false);
            }
            if (npc->NPCRigidbody) npc->NPCRigidbody->SetKinematic(false);
            npc->Host().SetParent(nullptr);
            if (initedDriverModel) {
                // Right times -1.2 puts him 1.2 metres to the vehicle's left. Without a vehicle he
                // appears where the model sat.
                const Vec3 side = vehicle ? vehicle->Host().Right() * -kBesideDoor : kZero;
                npc->Host().SetPosition(initedDriverModel->Position() + side);
                npc->Host().SetRotation(initedDriverModel->Rotation());
            }
            // A dead driver always falls limp and cannot wake; a living one does so only on
            // request and can get up again. The push is directed backwards, against his own
            // forward direction.
            if (isReplaceOnRagdoll || DriverDead) {
                if (const Ref<HumanoidStatusNPC> status = npc->StatusNpc.As<HumanoidStatusNPC>())
                    status->ReplaceOnRagdoll(!DriverDead, npc->Host().Forward() * -DropForce, DamageType::Instant);
            }
        }
    }
    // Returned only now, because the NPC's position and rotation were read from it just above.
    if (initedDriverModel) PoolManager::Instance()->ReturnToPool(std::exchange(initedDriverModel, nullptr));
    const float parkedTime = vehicle && vehicle->VehicleSpecificPrefab
                                 ? vehicle->VehicleSpecificPrefab->forceGetOutAnimationLength
                                 : forceGetOutAnimationLength;
    // Death outranks force: a corpse takes 1.7 seconds, a living driver who is forced out takes
    // the vehicle's own time or the default of 3, and one who leaves unforced takes 1.2 by
    // default.
    co_await Seconds{DriverDead ? CorpseFallAnimationLength : force ? parkedTime : getOutAnimationLength};
    if (disturber && npc) {
        const Ref<SmartHumanoidController> smart = npc->CurrentControllerAs<SmartHumanoidController>();
        // The player is not made a target here; forcing a driver out counts as a crime instead.
        if (disturber->Faction != Faction::Player && smart) smart->AddPersonalTarget(disturber);
        if (disturber->Faction == Faction::Player && force) FactionsManager::Instance()->CommitedACrime();
    }
    DummyExitEvent();
    // Cleared after raising, so that listeners of this exit are not called again when the pooled
    // component serves another vehicle.
    DummyExitEvent.Clear();
    if (vehicle) vehicle->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    ReturnSelf();
}

// Runs in one go, without waits. HaveDriver guarantees the seated model that the lines below read
// without a check.
void DummyDriver::DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    if (!HaveDriver()) return;
    const Ref<BaseNPC> npc = TakeNpc();
    if (npc) {
        npc->Host().SetPosition(initedDriverModel->Position());
        npc->Host().SetRotation(initedDriverModel->Rotation());
        // Gives the NPC's limbs the seated pose, so that the ragdoll starts from how he sat.
        if (npc->RootModel) CopyTransformRecurse(*initedDriverModel, *npc->RootModel);
        const Ref<TrafficManager> traffic = TrafficManager::InstanceIfAny();
        // A corpse takes no pedestrian slot.
        if (!DriverDead && traffic) {
            traffic->TakePedestrianSlot(npc);
            PoolManager::Instance()->AddBeforeReturnEvent(npc, {traffic, [traffic](Object&) {
                                                                    if (traffic) traffic->FreePedestrianSlot();
                                                                }});
        }
        if (disturber) {
            npc->ChangeController(BaseNPC::NPCControllerType::Smart);
            if (const Ref<SmartHumanoidController> smart = npc->CurrentControllerAs<SmartHumanoidController>()) {
                smart->AddPersonalTarget(disturber);
                smart->InitBackToDummyLogic();
            }
            if (disturber->Faction == Faction::Player) {
                // An attack on a driver who can wake up is booked against his hit target, so it
                // counts once per victim and only if the police protect him. Otherwise the crime
                // is booked directly. This must come before DeInitDriver, which gives the hit
                // target back.
                if (canWakeUp && DriverStatus) {
                    FactionsManager::Instance()->PlayerAttackHuman(*DriverStatus);
                } else {
                    FactionsManager::Instance()->CommitedACrime();
                }
            }
        }
        if (const Ref<HumanoidStatusNPC> status = npc->StatusNpc.As<HumanoidStatusNPC>()) {
            // Sunk with the car, his body floats up to just below the surface.
            status->IsInWater = isOnWater;
            // With the water surface at 10 the body floats at 8.4.
            if (isOnWater) status->LastWaterHeight = waterHight - kBelowSurface;
            status->ReplaceOnRagdoll(canWakeUp, direction * DropForce, DamageType::Instant);
        }
    }
    DeInitTrafficDriver();
    DeInitDriver();
    ReturnSelf();
}

// He stays in the seat: the model is kept and put back into the skeleton's pose, so HaveDriver
// remains true and he can still be pulled or thrown out as a corpse.
void DummyDriver::DriverDie() {
    if (initedDriverModel && driverIdeal) CopyTransformRecurse(*driverIdeal, *initedDriverModel);
    DriverDead = true;
    DeInitTrafficDriver();
    if (!localDrivableVehicle) return;
    if (const Ref<Autopilot> autopilot = localDrivableVehicle->Host().GetInChildren<Autopilot>())
        autopilot->DropPassangers();
    localDrivableVehicle->StopVehicle();
}

void DummyDriver::ReturnSelf() {
    // A driver that the pool does not take back is destroyed instead.
    if (!PoolManager::Instance()->ReturnToPool(this)) Host().Destroy();
}

}  // namespace Game
