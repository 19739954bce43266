#include "content/city/city_graphs.h"
#include "content/city/layout/city_layout.h"
#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "content/templates/vehicles/cars.h"
#include "content/templates/vehicles/heavy_vehicles.h"
#include "content/templates/vehicles/robot.h"
#include "engine/physics/collider.h"
#include "game/population/traffic/traffic_manager.h"

namespace Content::Environment {
namespace {

constexpr CarKind kCivilianCars[] = {CarKind::Saloon, CarKind::Taxi,   CarKind::Hatchback, CarKind::Pickup,
                                     CarKind::Van,    CarKind::Estate, CarKind::Microcar,  CarKind::Coupe};
/// By wanted stars, one to five: the last list serves every star beyond, and at five the army lends a tank.
std::vector<Template> PoliceVehicles(int star) {
    std::vector<Template> vehicles;
    if (star <= 3) vehicles.push_back(CarTemplate(CarKind::Police));
    if (star >= 3) vehicles.push_back(CarTemplate(CarKind::Interceptor));
    if (star >= 5) vehicles.push_back(TankTemplate());
    return vehicles;
}
constexpr int kPoliceLists = 5;

/// Who walks each district, with weights. A name that no template has is left out.
struct Walkers {
    const char* Name;
    District Where;
    std::initializer_list<std::pair<const char*, float>> Who;
};
const Walkers kWalkers[] = {
    {"Downtown",
     District::Downtown,
     {{"Clerk", 40}, {"Tourist", 20}, {"Student", 20}, {"Skater", 10}, {"Gyro Rider", 10}}},
    {"Midtown",
     District::Midtown,
     {{"Clerk", 30}, {"Student", 20}, {"Jogger", 20}, {"Builder", 15}, {"Skater", 10}, {"Cyclist", 5}}},
    {"OldTown", District::OldTown, {{"Grandad", 40}, {"Tourist", 40}, {"Clerk", 20}}},
    {"Suburb", District::Suburb, {{"Grandad", 40}, {"Jogger", 40}, {"Student", 20}}},
    {"Beachfront", District::Beachfront, {{"Tourist", 40}, {"Jogger", 35}, {"Skater", 10}, {"Hover Rider", 15}}},
    {"Park", District::Park, {{"Jogger", 50}, {"Grandad", 35}, {"Cyclist", 15}}},
    {"Port", District::Port, {{"Builder", 70}, {"Clerk", 30}}},
    {"Brickyards", District::Brickyards, {{"Brickyards Tough", 70}, {"Builder", 30}}},
    {"Rustside", District::Rustside, {{"Rustside Tough", 70}, {"Builder", 30}}},
};

constexpr float kCopsSpawnCooldown = 1;  ///< Seconds.
constexpr int kCopsPerStar = 1;
/// Below one second robot cars come only inside a fast-spawn area.
constexpr float kTransformerSpawnCooldown = 0.5f;
/// Metres between walkers who pass each other on a sidewalk: wider than two people and their sensors.
constexpr float kSidewalkLane = 1.2f;
/// Metres more than a lane, for each lane, that a lane ends short of a junction's centre. Small enough that a car
/// turns inside the junction: it aims at its next lane from the end of this one, and from further back it would cut
/// across the corner's kerb into the lamp post.
constexpr float kJunctionPullBack = 0.5f;
/// The back of the military yard, behind the tank and the mech, where robot cars come quickly: the gate, the street
/// in front of it and the stand of the yard's vehicles lie outside, so that a player who walks in to take one gets
/// to it before they come for him.
constexpr Vec3 kFastSpawnArea{140, 30, 56};
/// Metres behind the yard's middle, where the tank stands, to the area's middle.
constexpr float kFastSpawnAreaBehind = 42;

Ref<CarList> Cars(const std::string& name, std::vector<Template> vehicles) {
    return DataAsset::Shared<CarList>(name, [&vehicles](CarList& list) {
        for (const Template& vehicle : vehicles) list.Add(vehicle);
    });
}

Ref<SpawnVehicleList> VehicleList(const std::string& name, std::vector<Template> vehicles, const char* driver) {
    const Ref<SpawnVehicleList> list = DataAsset::Shared<SpawnVehicleList>(name);
    list->m_VehicleList = Cars(name + " Cars", std::move(vehicles));
    list->m_AutoPilotPrefab = Template::Find(driver);
    return list;
}

/// One on every block, so that each street takes its walkers from its own district, and a gang keeps to its own.
void AddWeightObjects(Object& parent) {
    for (const CityBlock& block : Layout().Blocks) {
        const auto walkers = std::ranges::find(kWalkers, block.District, &Walkers::Where);
        if (walkers == std::end(kWalkers)) continue;
        Object& point = parent.AddChild(walkers->Name, FromXZ(block.Land().Center(), kGroundLevel));
        CivilianWeightObject& weight = point.Add<CivilianWeightObject>();
        for (const auto& [name, percent] : walkers->Who) {
            if (const Template who = Template::Find(name)) weight.Distribution.Chances.push_back({who, percent});
        }
    }
}

}  // namespace

void AddTraffic(Scene& scene) {
    Object& root = scene.Add("TrafficManager");
    TrafficManager& traffic = root.Add<TrafficManager>();
    traffic.SerializedMapForVehicle = RoadGraphText();
    traffic.SerializedMapForPedestrian = SidewalkGraphText();
    traffic.RoadLineSize = kLaneWidth;
    traffic.SideWalkLineSize = kSidewalkLane;
    traffic.OffsetFromCrossRoadPoint = kJunctionPullBack;
    std::vector<Template> civilians;
    for (const CarKind kind : kCivilianCars) civilians.push_back(CarTemplate(kind));
    traffic.m_CitizenSpawnVehicles = VehicleList("Civilian Traffic", std::move(civilians), "TrafficDriver");
    for (int star = 1; star <= kPoliceLists; ++star)
        traffic.m_CopsSpawnList.m_Details.push_back(
            VehicleList(fmt::format("Police Traffic {}", star), PoliceVehicles(star), "Autopilot"));
    traffic.TransformerVehiclesPrefab = {EnemyRobotCarTemplate()};
    traffic.TransformerAutopilotPrefab = Template::Find("TransformerAutopilot");
    traffic.CopsSpawnCooldown = kCopsSpawnCooldown;
    traffic.CopsPerStar = kCopsPerStar;
    traffic.TransformerSpawnCooldown = kTransformerSpawnCooldown;

    Object& drivers = root.AddChild("VehicleDriversWeight");
    VehicleDriversWeight& seats = drivers.Add<VehicleDriversWeight>();
    seats.DefaultDriver = Template::Find("DummyDriver");
    // Officers drive the police's cars.
    if (const Template officer = Template::Find("Police DummyDriver")) {
        for (const Template& vehicle :
             {CarTemplate(CarKind::Police), CarTemplate(CarKind::Interceptor), TankTemplate()}) {
            auto& seat = seats.VehicleDistributions.emplace_back();
            seat.Vehicle = vehicle;
            seat.Distribution.Chances.push_back({officer, 100});
        }
    }
    traffic.VehicleDriversWeight = seats;

    const Place& yard = PlaceNamed("Military Yard");
    Object& fast = root.AddChild("FastSpawnArea", yard.Offset(kBack * kFastSpawnAreaBehind), yard.Rotation());
    fast.SetLayer(Layer::CollisionSensor);
    fast.Add<BoxCollider>(kFastSpawnArea, kUp * (kFastSpawnArea.y / 2)).SetTrigger(true);
    fast.Add<FastSpawnArea>();

    Object& weights = root.AddChild("CiviliansWeightPoints");
    AddWeightObjects(weights);
    traffic.CiviliansWeightPoints = weights;
}

}  // namespace Content::Environment
