#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "game/core/world/object_respawner.h"

namespace Content::Environment {
namespace {

/// Their templates are set in play, from what the player owns.
constexpr struct {
    const char* name;
    const char* place;
} kOwnVehicles[] = {{"Garage Vehicle", "Garage Bay"}, {"Main Vehicle", "Plaza Parking"}};

}  // namespace

void AddSpawnPoints(Scene& scene) {
    Object& root = scene.Add("Spawn Points");
    for (const auto& [name, placeName] : kOwnVehicles) {
        const Place& place = PlaceNamed(placeName);
        root.AddChild(name, place.Position, place.Rotation()).Add<ControlableObjectRespawner>();
    }
    // TODO(population): ObjectRespawners for guards and maniacs.
    // TODO(economy): ObjectRespawners for pickups and collection items.
}

}  // namespace Content::Environment
