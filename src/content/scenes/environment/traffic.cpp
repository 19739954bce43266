/*
 * Fills the traffic manager with the road and sidewalk graphs, the car lists for civilians and
 * police, the drivers and the mix of walkers by district. The tables at the top hold kinds and
 * names, and the helpers turn them into templates and lists. Drivers' seats, the fast-spawn area
 * and the walkers' points hang as children of the manager's object. Officers and walkers whose
 * templates are not found by name are skipped silently, so those must exist before AddTraffic
 * runs.
 */
#include "content/city/city_graphs.h"
#include "content/city/layout/city_layout.h"
#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "content/templates/vehicles/cars.h"
#include "content/templates/vehicles/robot.h"
#include "engine/physics/collider.h"
#include "game/population/traffic/traffic_manager.h"

namespace Content::Environment {
namespace {

constexpr CarKind kCivilianCars[] = {CarKind::Saloon, CarKind::Taxi,   CarKind::Hatchback, CarKind::Pickup,
                                     CarKind::Van,    CarKind::Estate, CarKind::Microcar,  CarKind::Coupe};
/// By wanted stars: the last list serves every star beyond.
constexpr std::initializer_list<CarKind> kPoliceCars[] = {
    {CarKind::Police}, {CarKind::Police}, {CarKind::Police, CarKind::Interceptor}, {CarKind::Interceptor}};

/// Who walks each district, with weights. A name that no template has is left out.
struct Walkers {
    // Names only the point's object in the scene; the block is chosen by the district.
    const char* Name;
    District Where;
    // The weights of each row add up to 100. The share of a name left out is not handed to the
    // others: without the builder, the port would keep only its clerk, still at 30.
    std::initializer_list<std::pair<const char*, float>> Who;
};
const Walkers kWalkers[] = {
    {"Downtown", District::Downtown, {{"Clerk", 50}, {"Tourist", 25}, {"Student", 25}}},
    {"Midtown", District::Midtown, {{"Clerk", 30}, {"Student", 30}, {"Jogger", 20}, {"Builder", 20}}},
    {"OldTown", District::OldTown, {{"Grandad", 40}, {"Tourist", 40}, {"Clerk", 20}}},
    {"Suburb", District::Suburb, {{"Grandad", 40}, {"Jogger", 40}, {"Student", 20}}},
    {"Beachfront", District::Beachfront, {{"Tourist", 50}, {"Jogger", 50}}},
    {"Park", District::Park, {{"Jogger", 60}, {"Grandad", 40}}},
    {"Port", District::Port, {{"Builder", 70}, {"Clerk", 30}}},
    {"Brickyards", District::Brickyards, {{"Brickyards Tough", 70}, {"Builder", 30}}},
    {"Rustside", District::Rustside, {{"Rustside Tough", 70}, {"Builder", 30}}},
};

constexpr float kCopsSpawnCooldown = 1;  ///< Seconds.
constexpr int kCopsPerStar = 1;
/// Below one second robot cars come only inside a fast-spawn area.
constexpr float kTransformerSpawnCooldown = 0.5f;
/// Metres more than a lane that cars stop short of a junction's centre.
constexpr float kJunctionPullBack = 5;
/// Round the military yard, where robot cars come quickly.
constexpr Vec3 kFastSpawnArea{140, 30, 140};

// The filler copies the span but not the kinds behind it, so those must outlive it. The tables
// above do, as they last for the whole program.
Ref<CarList> Cars(const std::string& name, std::span<const CarKind> kinds) {
    return DataAsset::Shared<CarList>(name, [kinds](CarList& list) {
        for (const CarKind kind : kinds) list.Add(CarTemplate(kind));
    });
}

// Pairs a list of cars with the template of the driver for them. The cars' own asset takes a
// longer name, so "Police Traffic 1" goes with "Police Traffic 1 Cars".
Ref<SpawnVehicleList> VehicleList(const std::string& name, std::span<const CarKind> kinds, const char* driver) {
    const Ref<SpawnVehicleList> list = DataAsset::Shared<SpawnVehicleList>(name);
    list->m_VehicleList = Cars(name + " Cars", kinds);
    list->m_AutoPilotPrefab = Template::Find(driver);
    return list;
}

void AddWeightObjects(Object& parent) {
    for (const Walkers& walkers : kWalkers) {
        const auto& blocks = Layout().Blocks;
        // Takes the first block of the district in the layout's order, so a district gets one
        // point, at the middle of that block's land, however many blocks it has. A district
        // without blocks gets none.
        const auto block = std::ranges::find(blocks, walkers.Where, &CityBlock::District);
        if (block == blocks.end()) continue;
        Object& point = parent.AddChild(walkers.Name, FromXZ(block->Land().Center(), kGroundLevel));
        CivilianWeightObject& weight = point.Add<CivilianWeightObject>();
        for (const auto& [name, percent] : walkers.Who) {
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
    traffic.OffsetFromCrossRoadPoint = kJunctionPullBack;
    traffic.m_CitizenSpawnVehicles = VehicleList("Civilian Traffic", kCivilianCars, "TrafficDriver");
    // Four lists, numbered from one in their names: index 2 becomes "Police Traffic 3", with both
    // the police car and the interceptor. The order of the table is the order in the manager, so a
    // list put in between moves the later ones up a star.
    for (int star = 0; star < std::ssize(kPoliceCars); ++star)
        traffic.m_CopsSpawnList.m_Details.push_back(
            VehicleList(fmt::format("Police Traffic {}", star + 1), kPoliceCars[star], "Autopilot"));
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
        // Each of the two cars has the officer as its single choice, so the weight of 100 has no
        // rival. Without the officer's template no entry is made, and just the default driver is
        // set. A new kind of police car in the table above needs adding here as well.
        for (const CarKind kind : {CarKind::Police, CarKind::Interceptor}) {
            auto& seat = seats.VehicleDistributions.emplace_back();
            seat.Vehicle = CarTemplate(kind);
            seat.Distribution.Chances.push_back({officer, 100});
        }
    }
    traffic.VehicleDriversWeight = seats;

    const Place& yard = PlaceNamed("Military Yard");
    Object& fast = root.AddChild("FastSpawnArea", yard.Position, yard.Rotation());
    fast.SetLayer(Layer::CollisionSensor);
    // The box's middle is raised by half its height, 15 of 30 metres, so that it stands on the
    // yard's level instead of sinking halfway below it. On the ground it reaches 70 metres from
    // the yard's spot to each side.
    fast.Add<BoxCollider>(kFastSpawnArea, kUp * (kFastSpawnArea.y / 2)).SetTrigger(true);
    fast.Add<FastSpawnArea>();

    Object& weights = root.AddChild("CiviliansWeightPoints");
    AddWeightObjects(weights);
    traffic.CiviliansWeightPoints = weights;
}

}  // namespace Content::Environment
