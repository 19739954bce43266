/*
 * Switches off the objects that carry one of four kinds of component and lists them with one
 * StashManager. It must run after they are added, as it finds only what the scene holds at that
 * moment.
 */
#include "content/scenes/environment/areas.h"
#include "game/combat/areas/effect_area.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/core/world/object_respawner.h"
#include "game/core/world/stash_manager.h"
#include "game/population/traffic/traffic_light.h"

namespace Content::Environment {
namespace {

/// They start switched off, so that only those near the player ever wake.
template <class Kind>
void StashAll(const Scene& scene, StashManager& stash) {
    for (const Ref<Object>& root : scene.Roots()) {
        // Inactive ones count too: an earlier pass may have switched off a parent whose children
        // this one needs.
        for (const Ref<Kind>& found : root->GetAllInChildren<Kind>(Inactive::Include)) {
            found->Host().SetActive(false);
            stash.ObjectsToManage.push_back(found->Host());
        }
    }
}

}  // namespace

void AddStash(Scene& scene) {
    StashManager& stash = scene.Add("StashManager").Add<StashManager>();
    stash.RootCity = scene.Find("City");
    StashAll<PseudoDynamicObject>(scene, stash);
    StashAll<ObjectRespawner>(scene, stash);
    StashAll<EffectArea>(scene, stash);
    StashAll<TrafficLight>(scene, stash);
}

}  // namespace Content::Environment
