/*
 * Runs a growing damage area against victims placed by distance, layer and exemption, and then
 * restarts a timed visual effect while it is still running. The first test sets up all its victims
 * before the area is activated, lets the whole effect pass, and reads the number of ticks each one
 * took from the health that is left.
 */
#include "engine/physics/physics.h"
#include "game/character/hit_entity.h"
#include "game/combat/areas/damage_over_time_area.h"
#include "game/combat/effects/base_fx.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class EffectAreas : public SceneTest {
protected:
    HitEntity& AddVictim(Vec3 position, float health = 100, Layer layer = Layer::Character) {
        const auto build = [=](Object& root) {
            root.SetLayer(layer);
            // Kinematic bodies do not push each other apart, so several victims can share the
            // centre.
            root.Add<Rigidbody>().SetKinematic(true);
            root.Add<SphereCollider>(0.1f);
            root.Add<HitEntity>().Health.Setup(health, health);
        };
        return *Build(build, position).Get<HitEntity>();
    }

    DamageOverTimeArea& fire = Spawn<DamageOverTimeArea>([](DamageOverTimeArea& area) {
        area.Host().Add<SphereCollider>();
        area.AffectedLayers = Layer::Character;
        area.EffectDuration = 4.5f;
        area.DamagePerTic = 10;
        area.MaxRadius = 4;
        area.GrowPerSecond = 1;
    });
};

TEST_F(EffectAreas, AGrowingFireHurtsOnceASecondWhoeverIsInsideThen) {
    // With a victim radius of 0.1, the one at 3.6 is touched once the fire's radius reaches 3.5,
    // while the one at 4.3 would need 4.2 and the fire stops at 4.
    HitEntity &stays = AddVictim(kZero), &reached = AddVictim(kRight * 3.6f), &beyond = AddVictim(kRight * 4.3f);
    HitEntity &leaves = AddVictim(kZero), &pooled = AddVictim(kZero), &otherLayer = AddVictim(kZero, 100, Layer::Water);
    HitEntity &spared = AddVictim(kZero), &sparedByCollider = AddVictim(kZero), &weak = AddVictim(kZero, 15);
    fire.SetIgnorable(std::vector<Ref<HitEntity>>{spared});
    fire.SetIgnorable(std::vector{sparedByCollider.Get<Collider>()});
    fire.Activate(spared);

    RunSeconds(1.5f);
    leaves.Host().SetPosition(kRight * 20.0f);
    pooled.Host().SetActive(false);
    RunSteps(2);
    // Moved while inactive, so the fire has to forget a victim that was switched off inside it;
    // otherwise it would go on losing health out here.
    pooled.Host().SetPosition(kRight * 20.0f);
    pooled.Host().SetActive(true);
    RunSeconds(6);

    EXPECT_FALSE(fire.IsActive());
    EXPECT_NEAR(fire.Get<SphereCollider>()->Radius(), 4, 0.03f);
    std::vector<float> health;
    for (HitEntity* each : {&stays, &reached, &beyond, &leaves, &pooled, &otherLayer, &spared, &sparedByCollider})
        health.push_back(each->Health.Current);
    // At 10 a tick, 50 left means five ticks, 80 means two. Five ticks one second apart fit into
    // 4.5 s because the first falls within the first half second.
    EXPECT_THAT(health, ::testing::ElementsAre(50, 80, 100, 80, 80, 100, 100, 100));
    EXPECT_TRUE(weak.IsDead());
    EXPECT_EQ(stays.LastHitOwner.Get(), &spared);
}

TEST_F(EffectAreas, StartingAnEffectAgainRenewsOrStacksItsTime) {
    for (const bool stacks : {false, true}) {
        Object& glow = Object::Create("Glow");
        auto& effect = Spawn<BaseGameObjectsVFX>();
        effect.GameObjects = {glow};
        effect.EffectDuration = 2;
        effect.StackableDuration = stacks;
        effect.StartEffect();
        RunSeconds(1);
        effect.StartEffect();
        // The second start comes at 1 s. Renewed, the effect ends at 1 + 2 = 3 s; stacked, at 2 +
        // 2 = 4 s. The checks fall 0.1 s before and after that end.
        RunSeconds(stacks ? 2.9f : 1.9f);
        EXPECT_TRUE(glow.IsActive());
        RunSeconds(0.2f);
        EXPECT_FALSE(glow.IsActive() || effect.IsActive());
    }
}

}  // namespace
}  // namespace Testing
