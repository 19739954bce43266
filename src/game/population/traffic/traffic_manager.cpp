/*
 * Brings cars and walkers into active sectors, at most one of each per slow pass, at graph points
 * that lie far enough from the centre of the dynamic world. The graphs are filed by sector at
 * start, and the passes begin only after that. A spawn settles destination, kind, template and
 * free lane first and takes objects from the pools last, so a refused point leaves nothing to
 * undo. Hooks that run before an object goes back to its pool lower the counters and clear the
 * lists, so spawned objects must leave through `PoolManager`. Police and robot cars have slots of
 * their own beside the vehicle total.
 */
#include "game/population/traffic/traffic_manager.h"

#include "game/population/autopilot/transformer_autopilot.h"
#include "game/population/drivers/traffic_driver.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/scene/time.h"
#include "game/character/player/player_manager.h"
#include "game/character/sensors/character_sensors.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/population/autopilot/autopilot.h"
#include "game/population/driver_status.h"
#include "game/population/drivers/traffic_driver.h"
#include "game/population/dummy_driver.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/pedestrians/pedestrian_humanoid_controller.h"
#include "game/population/roads/node.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

/// Memory classes of the device, in megabytes, and the walkers that each can afford.
struct MemoryClass {
    // Inclusive upper bound. Rows must stay in ascending order, because the first one that fits
    // wins: 1500 MB fails 1000, passes 2000 and gives 15 walkers.
    int UpToMegabytes;
    int Pedestrians;
    int RamMemory;
};
// The last row takes any `int`, so the search in `PedestrianCap` never ends past the table and its
// result can be dereferenced unchecked.
constexpr MemoryClass kMemoryClasses[] = {
    {1000, 5, 1}, {2000, 15, 2}, {4000, 25, 4}, {std::numeric_limits<int>::max(), 50, 6}};

// The product is cut to whole stars: relations of -5 give 2.5, so 2 stars.
constexpr float kWantedStarsPerPoint = 0.5f;
// Inclusive: police come at exactly -2, which is also the first value that gives a whole star.
constexpr float kPoliceDueBelow = -2;
constexpr float kFastTransformerCooldown = 1;

// The result only borrows: its pointers are good for as long as `points` keeps its elements.
std::vector<RoadPoint*> Raw(const RoadPoints& points) {
    std::vector<RoadPoint*> raw;
    raw.reserve(points.size());
    for (const auto& point : points) raw.push_back(point.get());
    return raw;
}

/// A rider goes back to the pools with his vehicle, unless he has left it by then.
void ReturnWithVehicle(const TrafficManager& owner, Object& vehicle, Object& rider) {
    // The hook outlives this call, so it holds a `Ref` that can be tested, not the reference
    // parameter, in case the rider is gone before the vehicle returns.
    const Ref<Object> riderRef = rider;
    PoolManager::Instance()->AddBeforeReturnEvent(vehicle, {owner, [riderRef](Object& returned) {
                                                                // Riders are parented to the vehicle when they
                                                                // spawn, so one who is no longer within it has got
                                                                // out and must not vanish with it.
                                                                if (riderRef && riderRef->IsWithin(returned))
                                                                    PoolManager::Instance()->ReturnToPool(riderRef);
                                                            }});
}

}  // namespace

void TrafficManager::OnCreate() {
    ReplaceInstance();
    MaxCountVehicles = QualityManager::CountVehicles();
    MaxCountPedestrians = QualityManager::CountPedestrians();
}

// The order matters: the graphs are filed before `awaked` lets the physics step spawn, and the
// weight objects are gathered before `InitDistribution`.
void TrafficManager::OnStart() {
    if (useRoadPoints) {
        // Points placed by hand stay owned by their scene objects; only baked graphs are owned by
        // this class.
        std::vector<RoadPoint*> placed;
        for (const auto& point : roadPointList) placed.push_back(point->Point.get());
        AddPoints(placed, sectorToRoadPoints, listRoadPoints);
    } else {
        points = LoadGraph(SerializedMapForVehicle, AllowTraffic, "Missing SerializedMapForVehicle");
        AddPoints(Raw(points), sectorToRoadPoints, listRoadPoints);
    }
    if (usePedestrainPoints) {
        std::vector<RoadPoint*> placed;
        for (const auto& point : pedestrainsPointList) placed.push_back(point->Point.get());
        AddPoints(placed, sectorToSidewalkPoints, listPointsSidewalk);
    } else {
        sidewalkPoints = LoadGraph(SerializedMapForPedestrian, AllowCivilians, "Missing SerializedMapForPedestrian");
        AddPoints(Raw(sidewalkPoints), sectorToSidewalkPoints, listPointsSidewalk);
    }
    awaked = true;
    if (CiviliansWeightPoints) civilianWeightObjects = CiviliansWeightPoints->GetAllInChildren<CivilianWeightObject>();
    InitDistribution();
    // Keeps the authored cooldown, because `UpdateTransformerSpawnRate` overwrites
    // `TransformerSpawnCooldown` on every slow pass.
    deffTransformerSpawnTime = TransformerSpawnCooldown;
    // Integer division rounds down to a multiple of three: 7 becomes 6, and 2 becomes 0.
    TransformersMaxCountOnHighLevel = TransformersMaxCountOnHighLevel / 3 * 3;
}

void TrafficManager::OnDestroy() { StopAllRoutines(); }

// An empty graph is a valid result: no sector gets points from it, so `SpawnTraffic` finds nowhere
// to spawn and returns 0.
RoadPoints TrafficManager::LoadGraph(const std::optional<std::string>& text, bool allowed,
                                     std::string_view missingLine) {
    if (!text || !allowed) {
        Log::Error("{}", missingLine);
        return {};
    }
    return DeserializeRoadPoints(*text);
}

// Appends to what is there already. The sector is worked out once, from where the point lies now,
// so a point moved afterwards stays filed under its old sector.
void TrafficManager::AddPoints(std::span<RoadPoint* const> newPoints, SectorPoints& sectorPoints,
                               std::vector<RoadPoint*>& list) {
    const Ref<SectorManager> sectors = SectorManager::Instance();
    for (RoadPoint* point : newPoints) {
        list.push_back(point);
        ++count;
        sectorPoints[sectors->GetSector(point->Point)].push_back(point);
    }
}

void TrafficManager::OnPhysicsStep() {
    if (awaked) slowUpdateProc.ProceedOnFixedUpdate();
}

// Asks the device anew on each call and notes the class in `ramMemory` on the way.
int TrafficManager::PedestrianCap() {
    const int megabytes = Device::MemoryMegabytes();
    const auto memory =
        std::ranges::find_if(kMemoryClasses, [&](const auto& row) { return megabytes <= row.UpToMegabytes; });
    ramMemory = memory->RamMemory;
    return memory->Pedestrians;
}

// The spawners only report how many they brought out; the totals are raised here. Anyone else who
// calls a spawner must add its result, since the return hooks lower the totals regardless.
void TrafficManager::SlowUpdate() {
    // Freeing a walker's slot has no lower limit. A count of -2 under a cap of 5 would let 7
    // walkers out, so it is pulled back to 0 first.
    currentPedestrianCount = std::max(0, currentPedestrianCount);
    if (MaxCountVehicles - currentVehicleCount > 0)
        currentVehicleCount += SpawnTraffic(1, sectorToRoadPoints, &TrafficManager::SpawnVehicleAtPoint);
    if (PedestrianCap() - currentPedestrianCount > 0)
        currentPedestrianCount += SpawnTraffic(1, sectorToSidewalkPoints, &TrafficManager::SpawnPedestrtianAtPoint);
    UpdateTransformerSpawnRate();
}

// Starts at a random sector and a random point and wraps round, so each is tried at most once but
// none is favoured. With 4 sectors and a start at 2 the order is 2, 3, 0, 1.
int TrafficManager::SpawnTraffic(int countToSpawn, const SectorPoints& sectorPoints, SpawnAtPoint spawnAtPoint) {
    if (countToSpawn == 0) return 0;
    const Ref<SectorManager> sectors = SectorManager::Instance();
    currentActiveSectors.clear();
    sectors->GetAllActiveSectorsNonAlloc(currentActiveSectors);
    if (currentActiveSectors.empty()) return 0;
    const Vec3 centre = sectors->DynamicWorldCenter();
    // Squares are compared to spare a root: 45 metres become 2025, and a point at exactly that
    // distance is still skipped.
    constexpr float kHiddenSquared = HiddenSpawnDistance * HiddenSpawnDistance;

    int spawned = 0;
    const int sectorCount = static_cast<int>(currentActiveSectors.size());
    const int firstSector = Dice().Range(0, sectorCount);
    for (int s = 0; s < sectorCount; ++s) {
        const auto found = sectorPoints.find(currentActiveSectors[(firstSector + s) % sectorCount]);
        // Also keeps an empty point list away from the dice and the modulo below.
        if (found == sectorPoints.end() || found->second.empty()) continue;
        const std::vector<RoadPoint*>& inSector = found->second;
        const int pointCount = static_cast<int>(inSector.size());
        const int firstPoint = Dice().Range(0, pointCount);
        for (int p = 0; p < pointCount; ++p) {
            RoadPoint& point = *inSector[(firstPoint + p) % pointCount];
            if (SqrLength(point.Point - centre) <= kHiddenSquared) continue;
            // A spawner returns 0 when the point does not suit, and the walk simply goes on to the
            // next one.
            spawned += (this->*spawnAtPoint)(point);
            if (spawned >= countToSpawn) return spawned;
        }
    }
    return spawned;
}

// Not a pure test: it refreshes the star count, by which `ChooseVehicle` picks the police list,
// and the quota, which `SpawnVehicleAtPoint` compares after a spawn. Relations of -6 give 3 stars,
// and with 2 cars per star a quota of 6.
bool TrafficManager::CheckCopsSpawn() {
    const float police = FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police);
    // The absolute value gives stars to a well-liked player too; the sign is tested only in the
    // condition below.
    currStarsCount = static_cast<int>(std::abs(police) * kWantedStarsPerPoint);
    maxCopsVehicle = CopsPerStar * currStarsCount;
    // Robot cars hold the police back as well: with three of them out no police car is due,
    // whatever the quota.
    return police <= kPoliceDueBelow && Time::Now() - lastCopsSpawnTime >= CopsSpawnCooldown &&
           currentCopsVehicleCount < maxCopsVehicle && currentTransformersCount < TransformersAtOnce;
}

TrafficManager::SpawnKind TrafficManager::ChooseKind(bool isTransformerTime) {
    if (isTransformerTime) {
        // Asked before the robot car gets precedence, so that the stars and the quota are
        // refreshed in either case.
        const bool policeDue = CheckCopsSpawn();
        if (currentTransformersCount <= TransformersAtOnce - 1) return SpawnKind::Transformer;
        return policeDue ? SpawnKind::Police : SpawnKind::Civilian;
    }
    return CheckCopsSpawn() ? SpawnKind::Police : SpawnKind::Civilian;
}

// An empty template means that nothing can come. `list` is handed back because the driver's
// template is taken from the same list as the car; robot cars have none.
Template TrafficManager::ChooseVehicle(SpawnKind kind, Ref<SpawnVehicleList>& list) {
    switch (kind) {
        case SpawnKind::Transformer:
            list = {};
            return TransformerVehiclesPrefab.empty() ? Template{} : Dice().Pick(TransformerVehiclesPrefab);
        case SpawnKind::Police: list = m_CopsSpawnList.GetListByStar(currStarsCount); break;
        case SpawnKind::Civilian: list = m_CitizenSpawnVehicles; break;
    }
    return list && list->m_VehicleList ? list->m_VehicleList->GetRandomVehicle() : Template{};
}

// Gives a lane counted from 1, with its ends in `start` and `end`, or 0 when every lane is
// blocked. After a 0 the two points hold the last lane tried and must not be used.
int TrafficManager::FreeLane(const RoadPoint& point, const RoadPoint& to, bool onSidewalk, float radius, Vec3& start,
                             Vec3& end) {
    // Without lanes the modulo below would divide by zero.
    if (point.LineCount <= 0) return 0;
    int line = Dice().Range(0, point.LineCount);
    for (int tried = 0; tried < point.LineCount; ++tried) {
        // Steps to the next lane, wraps round and shifts to counting from 1: with 3 lanes and a
        // draw of 1 it tries 2, 3, 1.
        line = line % point.LineCount + 1;
        if (onSidewalk) {
            CalcTargetSidewalkPoint(point, to, line, start, end);
        } else {
            CalcTargetPoint(point, to, line, start, end);
        }
        // Only the start of the lane has to be free; what stands further along is left to the
        // driver.
        if (Physics::OverlapSphere(start, radius, CollisionDetectionLayes).empty()) return line;
    }
    return 0;
}

// Returns 1 for a car brought out and 0 otherwise. Keep every refusal above the first
// `GetFromPool`: after it there are objects, slots and hooks that an early return would leave
// behind.
int TrafficManager::SpawnVehicleAtPoint(RoadPoint& point) {
    if (point.RoadLinks.empty()) return 0;
    RoadPoint* to = BestDestinationPoint(point);
    // The authored cooldown decides whether robot cars come outside a fast-spawn area at all: at
    // 0.5 they never do, at 20 they may once more than 20 seconds have passed.
    const bool isTransformerTime =
        FastSpawnArea::PlayerInArea() ||
        (deffTransformerSpawnTime >= 1 && Time::Now() - lastTransformerSpawnTime > TransformerSpawnCooldown);
    const SpawnKind kind = ChooseKind(isTransformerTime);
    Ref<SpawnVehicleList> list;
    const Template vehicleTemplate = ChooseVehicle(kind, list);
    if (!vehicleTemplate) return 0;
    const Ref<DrivableVehicle> prototype = vehicleTemplate.Get<DrivableVehicle>();
    if (!prototype) return 0;
    const Template driverTemplate = kind == SpawnKind::Transformer ? TransformerAutopilotPrefab
                                    : list                         ? list->m_AutoPilotPrefab
                                                                   : Template{};
    // A car without anyone to drive it would stand in the road: none comes until its driver's template exists.
    if (!driverTemplate) return 0;
    // A police list may send a robot car: its driver counts, seats and is started as a robot's.
    const bool robotDriver = static_cast<bool>(driverTemplate.Get<TransformerAutopilot>());
    // `kind` is what was asked for, `slotKind` is what the car counts as. A robot car from a
    // police list has police as its kind and sets its faction by it, but fills a robot slot.
    const SpawnKind slotKind = robotDriver ? SpawnKind::Transformer : kind;

    // The car's length serves as the radius, so the room is checked whichever way the lane runs; 1
    // stands in when the template has no specifics.
    const float radius = prototype->VehicleSpecificPrefab ? prototype->VehicleSpecificPrefab->MaxLength : 1;
    Vec3 start, end;
    const int line = FreeLane(point, *to, false, radius, start, end);
    if (line == 0) return 0;

    const Ref<PoolManager> pools = PoolManager::Instance();
    Object& vehicleObject = pools->GetFromPool(vehicleTemplate, start, LookRotation(end - start));
    const Ref<DrivableVehicle> vehicle = vehicleObject.Get<DrivableVehicle>();
    vehicleObject.SetParent(Host());
    spawnedVehicle.push_back(vehicle);
    // Stored by slot, because `OnVehicleReturned` and `FreeCopVehicleSlot` look here to learn
    // which counter to lower.
    vehicleKinds[vehicleObject] = slotKind;

    const Ref<Object> seat = vehicle->VehiclePoints.TrafficDriverPosition;
    Object& driver = pools->GetFromPool(driverTemplate, seat ? seat->Position() : start,
                                        seat ? seat->Rotation() : vehicleObject.Rotation());
    if (slotKind == SpawnKind::Transformer) {
        TakeTransformerVehicleSlot();
    } else if (slotKind == SpawnKind::Police) {
        TakeCopVehicleSlot();
    }
    pools->AddBeforeReturnEvent(vehicleObject, {this, &TrafficManager::OnVehicleReturned});
    // Being a child of the car is what lets the return hook see that the driver is still aboard,
    // and `OnVehicleReturned` find his autopilot.
    driver.SetParent(vehicleObject);

    if (!robotDriver) SeatDummyDriver(vehicleObject, *vehicle, vehicleTemplate);
    ReturnWithVehicle(*this, vehicleObject, driver);
    vehicleObject.SetRotation(LookRotation(end - start));
    if (const Ref<VehicleStatus> health = vehicle->GetVehicleStatus(); robotDriver && health)
        health->Faction = kind == SpawnKind::Police ? Faction::Police : Faction::Transformer;
    // The count includes this car by now, so the cooldown starts only when the third robot car is
    // out; the first and second may follow each other without a wait.
    if (kind == SpawnKind::Transformer && currentTransformersCount > TransformersAtOnce - 1)
        lastTransformerSpawnTime = Time::Now();
    // The police wait likewise starts with the car that fills the quota: with a quota of 2, the
    // second one.
    if (!robotDriver && kind == SpawnKind::Police && currentCopsVehicleCount >= maxCopsVehicle)
        lastCopsSpawnTime = Time::Now();
    StartDriver(driver, *vehicle, point, *to, line);
    return 1;
}

/// The one whom the player sees at the wheel, as friendly or hostile as the car that he sits in.
void TrafficManager::SeatDummyDriver(Object& vehicleObject, DrivableVehicle& vehicle, const Template& vehicleTemplate) {
    if (!VehicleDriversWeight) return;
    const Template seated = VehicleDriversWeight->GetVehicleDriver(vehicleTemplate);
    if (!seated) return;
    const Ref<PoolManager> pools = PoolManager::Instance();
    Object& dummyObject = pools->GetFromPool(seated, vehicleObject.Position(), vehicleObject.Rotation());
    // Must come before the dummy is tied to the vehicle's return, which spares riders who are not
    // within it.
    dummyObject.SetParent(vehicleObject);
    if (const Ref<DummyDriver> dummy = dummyObject.Get<DummyDriver>()) {
        pools->AddBeforeReturnEvent(dummyObject, {dummy, [dummy](Object&) {
                                                      if (dummy) dummy->DeInitDriver();
                                                  }});
        dummy->InitDriver(vehicle);
        const Ref<VehicleStatus> health = vehicle.GetVehicleStatus();
        // The car takes over the dummy's faction, and so overrides whatever it had from an earlier
        // use.
        if (health && dummy->DriverStatus) health->Faction = dummy->DriverStatus->Faction;
    }
    ReturnWithVehicle(*this, vehicleObject, dummyObject);
}

// A driver with both components counts as a lane driver, since that one is looked up first. Each
// start is paired with a `DeInit` hook, so a pooled driver does not go back still running.
void TrafficManager::StartDriver(Object& driver, DrivableVehicle& vehicle, RoadPoint& from, RoadPoint& to, int line) {
    const Ref<Rigidbody> body = vehicle.MainRigidbody();
    if (!body) return;
    const Ref<PoolManager> pools = PoolManager::Instance();
    if (const Ref<TrafficDriver> traffic = driver.Get<TrafficDriver>()) {
        pools->AddBeforeReturnEvent(driver, {traffic, [traffic](Object&) {
                                                 if (traffic) traffic->DeInit();
                                             }});
        traffic->Init(*body, vehicle.VehiclePoints.TrafficDriverPosition, from, to, line);
    } else if (const Ref<Autopilot> autopilot = driver.Get<Autopilot>()) {
        pools->AddBeforeReturnEvent(driver, {autopilot, [autopilot](Object&) {
                                                 if (autopilot) autopilot->DeInit();
                                             }});
        autopilot->InitChase(*body);
    }
}

void TrafficManager::FreeCopVehicleSlot(Object& vehicle) {
    const auto kind = vehicleKinds.find(vehicle);
    if (kind == vehicleKinds.end() || kind->second != SpawnKind::Police) return;
    // `insert` reports true only the first time. If the crew gets out, the count goes from 2 to 1
    // here, and the later return of the car leaves it at 1.
    if (freedCopSlots.insert(&vehicle).second) FreeCopVehicleSlot();
}

// Undoes what the spawn recorded, while the car's components and children can still be reached.
void TrafficManager::OnVehicleReturned(Object& vehicleObject) {
    const Ref<DrivableVehicle> vehicle = vehicleObject.Get<DrivableVehicle>();
    std::erase(spawnedVehicle, vehicle);
    --currentVehicleCount;
    const auto kind = vehicleKinds.find(vehicleObject);
    if (kind != vehicleKinds.end()) {
        if (kind->second == SpawnKind::Transformer) FreeTransformerVehicleSlot();
        // A chasing car's crew may have got out and freed its slot already: the autopilot frees it only once.
        if (kind->second == SpawnKind::Police) {
            if (const Ref<Autopilot> autopilot = vehicleObject.GetInChildren<Autopilot>()) autopilot->FreeCopSlot();
            FreeCopVehicleSlot(vehicleObject);
        }
        // Forgotten only now, because `FreeCopVehicleSlot` above needs the entry. The freed mark
        // must go too: the pool may bring the same object out again, and its new slot could then
        // never be freed.
        vehicleKinds.erase(kind);
        freedCopSlots.erase(&vehicleObject);
    }
    // With nobody at the wheel the car turns neutral; otherwise it would keep the faction of its
    // last crew.
    if (vehicle && !vehicle->CurrentDriver && !vehicle->DummyDriver) {
        if (const Ref<VehicleStatus> status = vehicle->GetVehicleStatus()) status->Faction = Faction::NoneFaction;
    }
}

int TrafficManager::SpawnPedestrtianAtPoint(RoadPoint& point) {
    using Type = BaseNPC::NPCControllerType;
    if (point.RoadLinks.empty()) return 0;
    RoadPoint* to = BestDestinationPoint(point);
    // Who walks here depends on the sector, and a sector without a distribution stays empty.
    const auto distribution = sectorToPedestrianDestribution.find(SectorManager::Instance()->GetSector(point.Point));
    if (distribution == sectorToPedestrianDestribution.end()) return 0;
    Vec3 start, end;
    const int line = FreeLane(point, *to, true, PedestrianRoom, start, end);
    if (line == 0) return 0;
    const Template prefab = distribution->second.GetRandomPrefab();
    // A weight object may name something that is no person: nobody comes of it.
    if (!prefab || !IsPedestrianTemplate(prefab)) return 0;
    // A person on the sidewalks walks with the pedestrian controller, unless he is out for the player. One who would
    // have to walk without it is not brought out to stand there, uncounted.
    const Ref<BaseNPC> prototype = prefab.Get<BaseNPC>();
    // Read from the template, so that the controller check below can refuse before anything leaves
    // the pool.
    const bool isHostile = IsHostileToPlayer(*prototype);
    if (!isHostile &&
        !std::ranges::count(prototype->Controllers, Type::Pedestrian, &BaseNPC::NPCControllerLink::ControllerType)) {
        Log::Error("Controller type 'Pedestrian' for NPC '{}(Clone)' not assigned!", prefab.Name());
        return 0;
    }

    const Ref<PoolManager> pools = PoolManager::Instance();
    const Ref<BaseNPC> npc = pools->GetFromPool<BaseNPC>(prefab, start, kNoRotation);
    spawnedNpcs.push_back(npc);
    pools->AddBeforeReturnEvent(npc, {this, &TrafficManager::OnPedestrianReturned});
    if (npc->WaterSensor) npc->WaterSensor->Reset();
    npc->Host().SetParent(Host());
    npc->Host().SetForward(kForward);
    if (isHostile) {
        npc->ChangeController(Type::Smart);
        if (const Ref<SmartHumanoidController> smart = npc->CurrentControllerAs<SmartHumanoidController>()) {
            // A hostile person gets the player as his target and no path along the sidewalk.
            smart->AddTarget(PlayerManager::Instance()->PlayerAsTarget(), false);
            smart->InitBackToDummyLogic();
        }
        return 1;
    }
    npc->ChangeController(Type::Pedestrian);
    // The state that `CalmDownCops` sends an officer back to.
    npc->QuietControllerType = Type::Pedestrian;
    if (const Ref<PedestrianHumanoidController> walker = npc->CurrentControllerAs<PedestrianHumanoidController>())
        walker->InitPedestrianPath(point, *to, line);
    return 1;
}

// Someone without a status is judged as `NoneFaction`.
bool TrafficManager::IsHostileToPlayer(const BaseNPC& npc) {
    const Faction faction = npc.StatusNpc ? npc.StatusNpc->Faction : Faction::NoneFaction;
    return FactionsManager::Instance()->GetPlayerRelations(faction) == Relations::Hostile;
}

void TrafficManager::OnPedestrianReturned(Object& npc) {
    std::erase(spawnedNpcs, npc.Get<BaseNPC>());
    FreePedestrianSlot();
}

// Counts the walker even when `npc` is null. The hook added here only takes him off the list;
// unlike `OnPedestrianReturned` it does not free the slot, so whoever took it must call
// `FreePedestrianSlot`.
void TrafficManager::TakePedestrianSlot(Ref<BaseNPC> npc) {
    ++currentPedestrianCount;
    if (!npc) return;
    spawnedNpcs.push_back(npc);
    PoolManager::Instance()->AddBeforeReturnEvent(
        npc, {this, [this](Object& returned) { std::erase(spawnedNpcs, returned.Get<BaseNPC>()); }});
}

void TrafficManager::TrafficVehicleOutOfRange(DrivableVehicle& vehicle) {
    // Returning this car would take the hero's seat from under him, so it stays however far it is.
    if (vehicle.CarriesHero()) return;
    PoolManager::Instance()->ReturnToPool(vehicle);
}

void TrafficManager::CalmDownCops() {
    // A copy is walked here too, so that a change to `spawnedNpcs` during a controller switch
    // cannot upset the loop.
    for (const Ref<BaseNPC>& npc : std::vector(spawnedNpcs)) {
        if (npc && npc->StatusNpc && npc->StatusNpc->Faction == Faction::Police)
            npc->ChangeController(npc->QuietControllerType);
    }
    // Returning a vehicle takes it out of the list that is walked, so walk a copy.
    const std::vector<Ref<DrivableVehicle>> vehicles = spawnedVehicle;
    for (const Ref<DrivableVehicle>& vehicle : vehicles) {
        if (!vehicle || vehicle->CarriesHero()) continue;
        const auto kind = vehicleKinds.find(vehicle->Host());
        // Everything but civilian traffic goes, robot cars included, not just the police.
        if (kind != vehicleKinds.end() && kind->second != SpawnKind::Civilian)
            PoolManager::Instance()->ReturnToPool(*vehicle);
    }
}

// The fraction is dropped: 12.9 becomes 12. Lowering the limit removes no cars; `SlowUpdate` just
// adds none until enough have gone back.
void TrafficManager::ChangeTrafficDensity(float newCount) {
    MaxCountVehicles = MaxCountPedestrians = static_cast<int>(newCount);
}

void TrafficManager::ResetTransformersSpawnTime() { lastTransformerSpawnTime = Time::Now(); }

void TrafficManager::UpdateTransformerSpawnRate() {
    TransformerSpawnCooldown = FastSpawnArea::PlayerInArea() ? kFastTransformerCooldown : deffTransformerSpawnTime;
}

void TrafficManager::ProblemFixer() {
    if (!TrafficNodesParent) return;
    // Inactive nodes are included, or links of switched-off parts of the graph would be left out.
    for (const Ref<Node>& node : TrafficNodesParent->GetAllInChildren<Node>(Inactive::Include)) {
        for (const Ref<Node>& old : node->Links) node->NodeLinks.push_back({old, 0});
    }
}

void TrafficManager::AssignValues() {
    if (!SerializedMapForVehicle) return;
    points = DeserializeRoadPoints(*SerializedMapForVehicle);
    Log::Info("{} road points", points.size());
    // Points and objects are paired by index up to the shorter list: with 5 points and 3 objects
    // the last 2 points keep their baked places, as do points whose object is empty.
    for (std::size_t i = 0; i < std::min(points.size(), myNodes.size()); ++i) {
        if (myNodes[i]) points[i]->Point = myNodes[i]->Position();
    }
    // Has to follow the moves, because the sector is taken from the final position.
    AddPoints(Raw(points), sectorToRoadPoints, listRoadPoints);
}

void TrafficManager::OnDebugDraw() {
    if (!DebugShowLines || isgraw) return;
    for (const RoadPoint* point : listRoadPoints) {
        for (const RoadLink& link : point->RoadLinks) {
            // Lanes are drawn from 1, as the lane geometry counts them. Each link is drawn from
            // its own point, so a road linked both ways shows the lanes of both directions.
            for (int line = 1; line <= point->LineCount; ++line) {
                Vec3 start, end;
                CalcTargetPoint(*point, *link.Link, line, start, end);
                DebugLines::Sphere(start, RoadLineSize * 0.2f, Colors::Green);
                DebugLines::Sphere(end, RoadLineSize * 0.2f, Colors::Yellow);
                DebugLines::Line(start, end, Colors::Blue);
            }
        }
    }
    for (const RoadPoint* point : listPointsSidewalk) {
        for (const RoadLink& link : point->RoadLinks) {
            Vec3 start, end;
            CalcTargetSidewalkPoint(*point, *link.Link, 1, start, end);
            DebugLines::Sphere(start, SideWalkLineSize * 0.5f);
            DebugLines::Sphere(end, SideWalkLineSize * 0.5f);
            DebugLines::Line(start, end);
        }
    }
}

// Zero stands for "not seen yet"; without that test the first second of a run would count as
// inside. Last seen at 10.0, the player is still inside at 10.9 and outside at 11.0.
bool FastSpawnArea::PlayerInArea() { return *lastTimeTriggerStay != 0 && Time::Now() - *lastTimeTriggerStay < dt; }

// The time is shared by all areas, so being in any one of them is enough. It is renewed for as
// long as the player stays, and no exit event is needed.
void FastSpawnArea::OnTriggerStay(Collider& other) {
    if (!other.Host().HasTag("Player")) return;
    *lastTimeTriggerStay = Time::Now();
    if (DebugLog) Log::Info("{} Игрок в зоне.", other.Host().Name());
}

}  // namespace Game
