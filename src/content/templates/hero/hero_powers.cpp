#include "content/templates/hero/hero_powers.h"

#include "content/templates/effects/blasts.h"
#include "content/templates/effects/power_effects.h"
#include "game/character/abilities/super_kick.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/on_level_up_effect_enabler.h"
#include "game/character/player/player.h"

namespace Content {
namespace {

Object& AddReach(Object& parent, std::string name, Vec3 size, Vec3 centre) {
    Object& reach = parent.AddChild(std::move(name));
    reach.SetLayer(Layer::CollisionSensor);
    reach.Add<BoxCollider>(size, centre).SetTrigger(true);
    return reach;
}

void AddKick(Object& root) {
    // On his body, so that it rests while a creature or a vehicle takes his place; the first kick found is his.
    Object& reach = AddReach(*root.Get<Player>()->rootModel, "Super Kick", {1.4f, 1.6f, 2}, {0, 0.95f, 1.2f});
    // Until its item is equipped.
    reach.Add<SuperKick>().SetEnabled(false);
}

/// The dinosaur bites without any item, reaching as far as its jaws.
void AddBite(Object& root) {
    AddReach(root.Get<Player>()->dino->Host(), "Bite", {1.8f, 2.2f, 2.6f}, {0, 1.1f, 1.7f}).Add<SuperKick>();
}

void AddBeamsAndThrows(Object& root, const Skeleton& skeleton) {
    Object& head = skeleton[HumanBone::Head];
    Object& visor = head.AddChild("Laser Point", {0, 0.1f, 0.12f});
    Object& chest = root.AddChild("Flame Point", {0, 1.3f, 0.4f});
    Object& hand = root.AddChild("Throw Point", {0.25f, 1.5f, 0.8f});
    // The dragon's own flame button breathes from its jaws, which nod as it flies.
    const Object& dragon = root.Get<Player>()->dragon->Host();
    Object& jaws = dragon.FindDeep("Head")->AddChild("Mouth");
    jaws.SetPosition(dragon.PointToWorld({0, 1.8f, 1.9f}));

    AnimationController& controller = *root.Get<AnimationController>();
    controller.Effects = {LaserEffect(), FlameEffect(), WebEffect(), BalloonEffect(), BubbleEffect()};
    controller.SpawnPoints = {visor, chest, hand, hand, hand, jaws};
    controller.Parents = {head, root};
    controller.overlapSpherePoint = hand;
}

}  // namespace

void AddHeroPowers(Object& root, const Skeleton& skeleton) {
    AddKick(root);
    AddBite(root);
    AddBeamsAndThrows(root, skeleton);
    AddFlightTrail(skeleton[HumanBone::Hips]);
    root.Get<Player>()->LandingExplosionPrefab = Blast(BlastKind::SuperLanding);
    root.Add<OnLevelUpEffectEnabler>().Effect = AddLevelUpEffect(root);
}

}  // namespace Content
