#include "content/templates/hero/hero_powers.h"

#include "content/templates/effects/blasts.h"
#include "content/templates/effects/power_effects.h"
#include "game/character/abilities/super_kick.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/on_level_up_effect_enabler.h"
#include "game/character/player/player.h"

namespace Content {
namespace {

void AddKick(Object& root) {
    Object& reach = root.AddChild("Super Kick");
    reach.SetLayer(Layer::CollisionSensor);
    reach.Add<BoxCollider>(Vec3{1.4f, 1.6f, 2}, Vec3{0, 0.95f, 1.2f}).SetTrigger(true);
    // Until its item is equipped.
    reach.Add<SuperKick>().SetEnabled(false);
}

void AddBeamsAndThrows(Object& root, const Skeleton& skeleton) {
    Object& head = skeleton[HumanBone::Head];
    Object& visor = head.AddChild("Laser Point", {0, 0.1f, 0.12f});
    Object& chest = root.AddChild("Flame Point", {0, 1.3f, 0.4f});
    Object& hand = root.AddChild("Throw Point", {0.25f, 1.5f, 0.8f});

    AnimationController& controller = *root.Get<AnimationController>();
    controller.Effects = {LaserEffect(), FlameEffect(), WebEffect(), BalloonEffect(), BubbleEffect()};
    controller.SpawnPoints = {visor, chest, hand, hand, hand, chest};
    controller.Parents = {head, root};
    controller.overlapSpherePoint = hand;
}

}  // namespace

void AddHeroPowers(Object& root, const Skeleton& skeleton) {
    AddKick(root);
    AddBeamsAndThrows(root, skeleton);
    AddFlightTrail(skeleton[HumanBone::Hips]);
    root.Get<Player>()->LandingExplosionPrefab = Blast(BlastKind::SuperLanding);
    root.Add<OnLevelUpEffectEnabler>().Effect = AddLevelUpEffect(root);
}

}  // namespace Content
