#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "content/screens/hud/mini_map.h"
#include "content/templates/people/npcs.h"
#include "content/templates/pickups/collectibles.h"
#include "content/templates/pickups/pickups.h"
#include "content/templates/vehicles/cars.h"
#include "content/templates/vehicles/heavy_vehicles.h"
#include "content/templates/vehicles/mechs.h"
#include "content/templates/vehicles/two_wheelers.h"
#include "game/core/world/object_respawner.h"

namespace Content::Environment {
namespace {

/// Their templates are set in play, from what the player owns.
constexpr struct {
    const char* name;
    const char* place;
} kOwnVehicles[] = {{"Garage Vehicle", "Garage Bay"}, {"Main Vehicle", "Plaza Parking"}};

constexpr struct {
    CarKind kind;
    const char* place;
    float ahead = 0;  ///< Metres along the kerb.
} kParkedCars[] = {
    {CarKind::Sports, "Plaza Parking", 7},
    {CarKind::Saloon, "Plaza Parking", -7},
    {CarKind::Taxi, "Taxi Rank"},
    {CarKind::Van, "Taxi Rank", 8},
    {CarKind::Pickup, "Garage Forecourt"},
    {CarKind::Police, "Police Parking"},
    {CarKind::Ambulance, "Hospital Parking"},
    {CarKind::Hatchback, "Old Town Parking"},
    {CarKind::Limousine, "Plaza Parking"},
    {CarKind::Estate, "Suburb Parking"},
    {CarKind::Microcar, "Suburb Parking", 8},
    {CarKind::Roadster, "Beach Parking"},
    {CarKind::Supercar, "Beach Parking", 8},
    {CarKind::Coupe, "Brickyards Parking"},
    {CarKind::GrandTourer, "Brickyards Parking", 8},
    {CarKind::Muscle, "Rustside Parking"},
    {CarKind::Offroader, "Port Parking"},
};

constexpr struct {
    MechKind kind;
    const char* place;
    Vec3 offset;  ///< Metres right, up and ahead.
} kParkedMechs[] = {
    // At the far end of the yard's apron from the tank, far enough that the map's marks of the two stand apart.
    {MechKind::Bigfoot, "Military Yard", {36, 0, 2}},
    // Inside, away from the two-wheeler that waits on the kerb outside the gate.
    {MechKind::Spider, "Scrapyard", {10, 0, -10}},
};

constexpr struct {
    TwoWheelerKind kind;
    const char* place;
    float ahead = 0;  ///< Metres along the kerb.
} kParkedTwoWheelers[] = {
    // Side by side along the kerb: one stood further out would stand in the traffic's lane.
    {TwoWheelerKind::Bicycle, "Plaza Parking", -14},    {TwoWheelerKind::Roadster, "Plaza Parking", -17},
    {TwoWheelerKind::Bicycle, "Suburb Parking", -5},    {TwoWheelerKind::Crosser, "Suburb Parking", -8},
    {TwoWheelerKind::Bicycle, "Beach Parking", -5},     {TwoWheelerKind::Crosser, "Brickyards Parking", -5},
    {TwoWheelerKind::Roadster, "Rustside Parking", -5},
};

/// People who keep to one place: toughs who guard their quarter, officers by their station, a few passers-by.
constexpr struct {
    NpcKind kind;
    const char* place;
    Vec3 offset;  ///< Metres right, up and ahead.
    bool guard = false;
} kPeople[] = {
    {NpcKind::BrickyardsTough, "Ball Court", {-4, 0, 3}, true},
    {NpcKind::BrickyardsTough, "Ball Court", {3, 0, 5}, true},
    {NpcKind::RustsideTough, "Ball Court", {0, 0, 8}, true},
    {NpcKind::BrickyardsTough, "Kiln", {2, 0, 4}, true},
    {NpcKind::RustsideTough, "Scrapyard", {-3, 0, 4}, true},
    {NpcKind::RustsideTough, "Scrapyard", {3, 0, 7.5f}, true},
    {NpcKind::BrickyardsTough, "Scrapyard", {0, 0, 9}, true},
    {NpcKind::PoliceOfficer, "Police Station", {-3, 0, 3}},
    {NpcKind::PoliceOfficer, "Police Station", {3, 0, 4}},
    {NpcKind::PoliceOfficer, "Police Parking", {-3, 0, -2}},
    // Clear of the plaza's offer plinths, whose tokens turn at a man's middle: one stood on them would wear his.
    {NpcKind::Clerk, "Plaza", {-6, 0, 4}},
    {NpcKind::Tourist, "Plaza", {10, 0, 2}},
    {NpcKind::Student, "Park", {3, 0, 5}},
    {NpcKind::Grandad, "Park", {-4, 0, 3}},
};

/// Every kind of vehicle that waits to be taken shows on the map where it stands. The marks keep to a root of their
/// own: the stands themselves sleep with their sectors, and the full map must show the far ones too.
void AddVehicleStandMarks(Scene& scene) {
    Object& root = scene.Add("Vehicle Stands");
    const auto mark = [&](MapIcon icon, Vec3 at) { AddMapMark(root.AddChild("Vehicle Stand", at), icon); };
    for (const auto& [kind, placeName, offset] : kParkedMechs)
        mark(MapIcon::Mech, PlaceNamed(placeName).Offset(offset));
    for (const auto& [kind, placeName, ahead] : kParkedTwoWheelers)
        mark(MapIcon::TwoWheeler, PlaceNamed(placeName).Offset({0, 0, ahead}));
    for (const char* pad : {"Helipad", "Military Helipad"}) mark(MapIcon::Helicopter, PlaceNamed(pad).Position);
    mark(MapIcon::Tank, PlaceNamed("Military Yard").Position);
}

}  // namespace

void AddSpawnPoints(Scene& scene) {
    Object& root = scene.Add("Spawn Points");
    for (const auto& [name, placeName] : kOwnVehicles) {
        const Place& place = PlaceNamed(placeName);
        root.AddChild(name, place.Position, place.Rotation()).Add<ControlableObjectRespawner>();
    }
    for (const auto& [kind, placeName, ahead] : kParkedCars) {
        const Place& place = PlaceNamed(placeName);
        Object& bay = root.AddChild("Parked Car", place.Offset(kForward * ahead), place.Rotation());
        bay.Add<ObjectRespawner>().ObjectPrefab = CarTemplate(kind);
    }
    for (const auto& [kind, placeName, offset] : kParkedMechs) {
        const Place& place = PlaceNamed(placeName);
        Object& bay = root.AddChild("Parked Mech", place.Offset(offset), place.Rotation());
        bay.Add<ObjectRespawner>().ObjectPrefab = MechTemplate(kind);
    }
    for (const auto& [kind, placeName, ahead] : kParkedTwoWheelers) {
        const Place& place = PlaceNamed(placeName);
        // They stand behind the cars, facing the open kerb.
        Object& stand = root.AddChild("Parked Two-Wheeler", place.Offset({0, 0, ahead}), place.Rotation() * Yaw(180));
        stand.Add<ObjectRespawner>().ObjectPrefab = TwoWheelerTemplate(kind);
    }
    for (const auto& [kind, placeName] : {std::pair{HelicopterTemplate(), "Helipad"},
                                          {HelicopterTemplate(), "Military Helipad"},
                                          {TankTemplate(), "Military Yard"}}) {
        const Place& place = PlaceNamed(placeName);
        root.AddChild("Parked Vehicle", place.Position, place.Rotation()).Add<ObjectRespawner>().ObjectPrefab = kind;
    }
    AddVehicleStandMarks(scene);
    for (const auto& [kind, placeName, offset, guard] : kPeople) {
        const Place& place = PlaceNamed(placeName);
        Object& spot = root.AddChild("Person", place.Offset(offset), place.Rotation() * Yaw(180));
        auto& respawner = spot.Add<ObjectRespawner>();
        respawner.ObjectPrefab = NpcTemplate(kind);
        respawner.SpawnGuardNpc = guard;
    }
    AddPickupSpawnPoints(root);
    AddCollections(scene);
}

}  // namespace Content::Environment
