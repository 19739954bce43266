#pragma once

#include <set>

#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/scene/layer.h"
#include "game/core/singleton.h"
#include "game/core/slow_update_proc.h"
#include "game/population/roads/road_point.h"
#include "game/population/traffic/prefab_distribution.h"
#include "game/population/traffic/spawn_vehicle_list.h"

namespace Game {

class BaseNPC;
class DrivableVehicle;
class Node;
class RoadPointObject;

/// Fills the streets around the viewer with traffic and the sidewalks with people, a few at a time and only where
/// nobody sees them appear, and sends the police after a wanted player. It also owns the lane geometry of the graphs.
class TrafficManager : public Component, public Singleton<TrafficManager, Lookup::Search> {
public:
    static constexpr auto kMissing = "TrafficManager is not initialized";
    static constexpr float NodesMaxDistance = 50;    ///< Metres of the longest link in a graph.
    static constexpr float LinePointUpShift = 0.5f;  ///< Metres above the road at which lanes run.
    static constexpr float SpawnUpdatePeriod = 0.5f;
    static constexpr float HiddenSpawnDistance = 45;  ///< Metres from the viewer within which nothing appears.
    static constexpr float PedestrianRoom = 2;        ///< Metres that a lane start must have free for a walker.
    static constexpr int TransformersAtOnce = 3;

    using SpawnAtPoint = int (TrafficManager::*)(RoadPoint& point);
    using SectorPoints = std::unordered_map<int, std::vector<RoadPoint*>>;

    float RoadLineSize = 3;              ///< Metres of a road lane.
    float OffsetFromCrossRoadPoint = 0;  ///< Metres more that lanes stop short of a junction.
    float SideWalkLineSize = 0.3f;       ///< Metres of a sidewalk lane.

    Template TransformerAutopilotPrefab;
    std::vector<Template> TransformerVehiclesPrefab;
    std::vector<Template> OnlyPlayerVehicles;  ///< Never spawned as traffic.
    Ref<SpawnVehicleList> m_CitizenSpawnVehicles;
    CopsSpawnLists m_CopsSpawnList;
    Ref<Game::VehicleDriversWeight> VehicleDriversWeight;
    LayerMask CollisionDetectionLayes{Layer::Default, Layer::SmallDynamic, Layer::BigDynamic, Layer::Character};

    int MaxCountVehicles = 10;
    int MaxCountPedestrians = 10;  ///< Kept for the settings: the device's memory decides.

    std::optional<std::string> SerializedMapForVehicle, SerializedMapForPedestrian;
    bool AllowTraffic = true, AllowCivilians = true;
    Ref<Object> CiviliansWeightPoints;  ///< Its children carry `CivilianWeightObject`s.

    float CopsSpawnCooldown = 1;  ///< Seconds after the police's quota was filled.
    int CopsPerStar = 1;
    float TransformerSpawnCooldown = 0;  ///< Seconds; below 1 robot cars come only in a fast-spawn area.
    int TransformersMaxCountOnHighLevel = 3;
    bool DebugShowLines = false;

    // For graphs placed by hand instead of baked.
    Ref<Object> TrafficNodesParent;  ///< Above the authored `Node`s.
    std::vector<Ref<Object>> myNodes;
    std::vector<Ref<RoadPointObject>> roadPointList, pedestrainsPointList;
    bool useRoadPoints = false, usePedestrainPoints = false;
    bool isgraw = false;

    bool Awaked() const { return awaked; }
    int TransformersMaxCount() const { return TransformersAtOnce; }
    void SetTransformersMaxCount(int count) { TransformersMaxCountOnHighLevel = count / 3 * 3; }

    // Lane geometry; lanes count from 1 at the divider.
    void CalcTargetPoint(const RoadPoint& from, const RoadPoint& to, int line, Vec3& startLine, Vec3& endLine) const;
    void CalcTargetSidewalkPoint(const RoadPoint& from, const RoadPoint& to, int line, Vec3& startLine,
                                 Vec3& endLine) const;
    static Vec3 LineNormal(const RoadPoint& normalPoint, const RoadPoint& oppositePoint, float& turnRadius);
    static Vec3 CrossRoadShift(const RoadPoint& atPoint, Vec3 lineDirection, float shiftValue);
    static float CalculateSpacerLineWidth(const RoadPoint& first, const RoadPoint& second);
    /// Moves a driver on to the next link, back the way he came only at a dead end.
    static void GetNextRoute(RoadPoint*& from, RoadPoint*& to, int& line);
    /// Where a new driver or walker first heads for.
    static RoadPoint* BestDestinationPoint(const RoadPoint& point);

    RoadPoint* FindClosestRoadPointFullSearch(Vec3 position) const;
    RoadPoint* FindClosestPedestrianPointFullSearch(Vec3 position) const;
    /// Only among the sidewalk points of the position's sector.
    RoadPoint* FindClosestPedestrianPoint(Vec3 position) const;

    const std::vector<RoadPoint*>& RoadPointsList() const { return listRoadPoints; }
    const std::vector<RoadPoint*>& SidewalkPointsList() const { return listPointsSidewalk; }
    const SectorPoints& SectorToRoadPoints() const { return sectorToRoadPoints; }
    const SectorPoints& SectorToSidewalkPoints() const { return sectorToSidewalkPoints; }
    const PrefabDistribution* PedestrianDistribution(int sector) const;

    int CurrentVehicleCount() const { return currentVehicleCount; }
    int CurrentPedestrianCount() const { return currentPedestrianCount; }
    int CurrentCopsVehicleCount() const { return currentCopsVehicleCount; }
    int CurrentTransformersCount() const { return currentTransformersCount; }
    const std::vector<Ref<DrivableVehicle>>& SpawnedVehicles() const { return spawnedVehicle; }
    const std::vector<Ref<BaseNPC>>& SpawnedNpcs() const { return spawnedNpcs; }
    /// The walkers and riders that the device's memory allows.
    int PedestrianCap();

    void TakePedestrianSlot(Ref<BaseNPC> npc);
    void FreePedestrianSlot() { --currentPedestrianCount; }
    void TakeCopVehicleSlot() { ++currentCopsVehicleCount; }
    void FreeCopVehicleSlot() { --currentCopsVehicleCount; }
    /// Frees the slot of this police car once, however often it is asked; a car gone back has freed it already.
    void FreeCopVehicleSlot(Object& vehicle);
    void TakeTransformerVehicleSlot() { ++currentTransformersCount; }
    void FreeTransformerVehicleSlot() { --currentTransformersCount; }

    void TrafficVehicleOutOfRange(DrivableVehicle& vehicle);
    /// Sends every police officer back to his quiet ways and every chasing car back to its pool.
    void CalmDownCops();
    void ChangeTrafficDensity(float count);
    void ResetTransformersSpawnTime();
    void UpdateTransformerSpawnRate();
    bool CheckCopsSpawn();

    int SpawnTraffic(int countToSpawn, const SectorPoints& sectorPoints, SpawnAtPoint spawnAtPoint);
    int SpawnVehicleAtPoint(RoadPoint& point);
    int SpawnPedestrtianAtPoint(RoadPoint& point);
    void AddPoints(std::span<RoadPoint* const> points, SectorPoints& sectorPoints, std::vector<RoadPoint*>& list);
    void InitDistribution();

    /// Takes the authored graph's widthless links into the links with widths.
    void ProblemFixer();
    /// Puts the baked road points where the objects of `myNodes` stand, and takes them into the traffic.
    void AssignValues();

private:
    enum class SpawnKind { Civilian, Police, Transformer };

    static bool IsPedestrianTemplate(Template prefab);
    static bool IsHostileToPlayer(const BaseNPC& npc);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnDebugDraw() override;

    RoadPoints LoadGraph(const std::optional<std::string>& text, bool allowed, std::string_view missingLine);
    void SlowUpdate();
    SpawnKind ChooseKind(bool isTransformerTime);
    Template ChooseVehicle(SpawnKind kind, Ref<SpawnVehicleList>& list);
    int FreeLane(const RoadPoint& point, const RoadPoint& to, bool onSidewalk, float radius, Vec3& start, Vec3& end);
    void SeatDummyDriver(Object& vehicleObject, DrivableVehicle& vehicle, const Template& vehicleTemplate);
    void StartDriver(Object& driver, DrivableVehicle& vehicle, RoadPoint& from, RoadPoint& to, int line);
    void OnVehicleReturned(Object& vehicle);
    void OnPedestrianReturned(Object& npc);

    int currentVehicleCount = 0, currentCopsVehicleCount = 0, currentTransformersCount = 0;
    int currentPedestrianCount = 0;
    int maxCopsVehicle = 0, currStarsCount = 0;
    float lastCopsSpawnTime = 0, lastTransformerSpawnTime = 0, deffTransformerSpawnTime = 0;

    SectorPoints sectorToRoadPoints, sectorToSidewalkPoints;
    std::vector<RoadPoint*> listRoadPoints, listPointsSidewalk;
    RoadPoints points, sidewalkPoints;  ///< Own the loaded graphs.
    int count = 0;
    std::unordered_map<int, PrefabDistribution> sectorToPedestrianDestribution;
    std::vector<Ref<CivilianWeightObject>> civilianWeightObjects;
    std::vector<int> currentActiveSectors;
    std::vector<Ref<BaseNPC>> spawnedNpcs;
    std::set<const Object*> freedCopSlots;  ///< Police cars out whose slot is free already.
    std::vector<Ref<DrivableVehicle>> spawnedVehicle;
    std::unordered_map<Ref<Object>, SpawnKind> vehicleKinds;
    SlowUpdateProc slowUpdateProc{this, &TrafficManager::SlowUpdate, SpawnUpdatePeriod};
    bool awaked = false;
    int ramMemory = 0;
};

/// Lets robot cars come quickly while the player stays inside.
class FastSpawnArea : public Component {
public:
    static constexpr float dt = 1;  ///< Seconds the player counts as inside after he was last seen there.
    static inline PerRun<float> lastTimeTriggerStay;
    bool DebugLog = false;

    static bool PlayerInArea();

private:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace Game
