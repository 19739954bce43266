/*
 * Stands a crane in the scrapyard and names the garden gate nearest the suburb's place, so that it
 * can be found as "main door". The "City" object and its gates must exist first.
 */
#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "content/templates/scenery/scrap_crane.h"
#include "game/core/behaviours/open_door.h"

namespace Content::Environment {
namespace {

void AddScrapCrane(Scene& scene) {
    constexpr Vec3 kFromEntrance{-3, 0, -24};
    const Place& yard = PlaceNamed("Scrapyard");
    ScrapCraneTemplate().BuildInto(scene.Add("Scrap Crane", yard.Offset(kFromEntrance), Yaw(145)));
}

/// The hero's own garden gate is the one at the heart of the suburb.
void NameMainDoor(Scene& scene) {
    const auto distance = [home = PlaceNamed("Suburb").Position](const Ref<OpenDoor>& gate) {
        return Distance(gate->Position(), home);
    };
    const auto gates = scene.Find("City")->GetAllInChildren<OpenDoor>(Inactive::Include);
    // At least one gate must be found, since the minimum of an empty range is undefined.
    std::ranges::min(gates, {}, distance)->Host().SetName("main door");
}

}  // namespace

void AddMechanisms(Scene& scene) {
    AddScrapCrane(scene);
    NameMainDoor(scene);
}

}  // namespace Content::Environment
