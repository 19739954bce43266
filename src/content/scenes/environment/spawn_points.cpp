/*
 * Places the vehicles that wait about the city, by putting a respawner at a named place and giving
 * it the template to spawn. The tables say what stands where, and AddSpawnPoints walks through
 * them one after another, with all the respawners under a single root. The player's own two get a
 * different respawner and no template here.
 */
#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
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

// Cars that share a place are told apart by their distance ahead: the taxi stands on the rank's
// own spot and the van 8 metres further on. The loop below unpacks the fields by position, so a
// new field needs a new name there too.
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
    // Measured in the place's own axes. Bigfoot stands 9 metres left of the yard's spot and 4
    // ahead, which leaves the spot itself to the tank.
    Vec3 offset;  ///< Metres right, up and ahead.
} kParkedMechs[] = {
    {MechKind::Bigfoot, "Military Yard", {-9, 0, 4}},
    {MechKind::Spider, "Scrapyard", {6, 0, 6}},
};

constexpr struct {
    TwoWheelerKind kind;
    const char* place;
    float ahead = 0;  ///< Metres along the kerb.
    // Becomes the x of the offset, so a negative value goes to the left of the place's heading. In
    // the suburb the crosser at -8 and -1.4 stands 3 metres behind the bicycle and 1.4 to its
    // left.
    float out = 0;    ///< Metres from the kerb, so that one does not stand in the other's way.
} kParkedTwoWheelers[] = {
    {TwoWheelerKind::Bicycle, "Plaza Parking", -14},    {TwoWheelerKind::Roadster, "Plaza Parking", -11.5f, -1.4f},
    {TwoWheelerKind::Bicycle, "Suburb Parking", -5},    {TwoWheelerKind::Crosser, "Suburb Parking", -8, -1.4f},
    {TwoWheelerKind::Bicycle, "Beach Parking", -5},     {TwoWheelerKind::Crosser, "Brickyards Parking", -5},
    {TwoWheelerKind::Roadster, "Rustside Parking", -5},
};

}  // namespace

void AddSpawnPoints(Scene& scene) {
    Object& root = scene.Add("Spawn Points");
    // The name goes to the child object, so these two can be told apart, while the parked ones
    // share a name within their group.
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
    // The half turn changes only the way they face: the offset is still taken in the place's
    // unturned axes, so a negative distance means behind the place.
    for (const auto& [kind, placeName, ahead, out] : kParkedTwoWheelers) {
        const Place& place = PlaceNamed(placeName);
        // They stand behind the cars, facing the open kerb.
        Object& stand = root.AddChild("Parked Two-Wheeler", place.Offset({out, 0, ahead}), place.Rotation() * Yaw(180));
        stand.Add<ObjectRespawner>().ObjectPrefab = TwoWheelerTemplate(kind);
    }
    // Here the first value is a ready template, not a kind to look up. The first entry spells out
    // its pair so that the list's type can be deduced, and the braces after it convert to that
    // type.
    for (const auto& [kind, placeName] :
         {std::pair{HelicopterTemplate(), "Helipad"}, {TankTemplate(), "Military Yard"}}) {
        const Place& place = PlaceNamed(placeName);
        root.AddChild("Parked Vehicle", place.Position, place.Rotation()).Add<ObjectRespawner>().ObjectPrefab = kind;
    }
    // TODO(population): ObjectRespawners for guards and maniacs.
    // TODO(economy): ObjectRespawners for pickups and collection items.
}

}  // namespace Content::Environment
