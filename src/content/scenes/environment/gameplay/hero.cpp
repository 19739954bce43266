/*
 * Puts the hero at the Start place once the layer collisions are set up, then adds his player and
 * target managers with the layers they test against.
 */
#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "content/tables/layers.h"
#include "content/templates/hero/hero_template.h"
#include "game/character/player/player_manager.h"
#include "game/character/target_manager.h"

namespace Content::Environment {

void AddHero(Scene& scene) {
    Layers::SetUpCollisions();
    const Place& start = PlaceNamed("Start");
    HeroTemplate().BuildInto(scene.Add("Hero", start.Position, start.Rotation()));

    Object& managers = scene.Add("Hero Managers");
    managers.Add<PlayerManager>().PlayerSignlineMask = Layers::kScenery;
    TargetManager& aiming = managers.Add<TargetManager>();
    // Both masks are the same, so that the sight and the shot agree on what is in the way.
    aiming.AimingLayerMask = aiming.ShootingLayerMask = Layers::kFooting | Layers::kMovable;
}

}  // namespace Content::Environment
