/*
 * Checks how an entity takes damage, dies, returns and regenerates. The tests hit or kill one
 * initialised victim, then read its health, the order of its events and what the entity manager
 * says of it.
 */
#include "game/character/entity_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class HitEntityTest : public SceneTest {
protected:
    // The victim is declared below, but members are initialised before the constructor's body
    // runs, so it already exists here.
    HitEntityTest() { victim.Initialization(); }

    HitEntity& victim = Spawn<HitEntity>();
};

TEST_F(HitEntityTest, DefenceLessWhatTheAttackerIgnoresSoftensAHit) {
    struct Case {
        DamageType Type;
        float Ignored, Taken;
    };
    victim.Defence.SetValue(DamageType::Bullet, 0.5f);
    victim.Defence.SetValue(DamageType::Energy, 7);
    // The share taken is 1 minus what is left of the defence, held between 0 and 1. With 0.5
    // against 0.25 ignored, 40 * 0.75 = 30 gets through. Ignoring 0.9 does not push it above 40,
    // and a defence of 7 does not heal.
    for (const auto& [type, ignored, taken] :
         {Case{DamageType::Bullet, 0, 20}, Case{DamageType::Bullet, 0.25f, 30}, Case{DamageType::Bullet, 0.9f, 40},
          Case{DamageType::Energy, 0, 0}, Case{DamageType::Water, 0, 40}}) {
        // Health is refilled to 100, so each case subtracts from the same start.
        victim.Health.Setup();
        victim.OnHit(type, {}, 40, kZero, kZero, ignored);
        EXPECT_FLOAT_EQ(victim.Health.Current, 100 - taken);
    }
}

TEST_F(HitEntityTest, ItDiesOnceBetweenTheHitAndTheDamageEventsAndCanComeBack) {
    std::string heard;
    victim.OnHitEvent.Add(nullptr, [&](Ref<HitEntity>) { heard += "hit "; });
    victim.DiedEvent.Add(nullptr, [&] { heard += "died "; });
    victim.DamageEvent.Add(nullptr, [&](float, Ref<HitEntity>) { heard += "damage "; });

    victim.Immortal = true;
    victim.Die();
    victim.Immortal = false;
    victim.Die();
    victim.OnHit(DamageType::Bullet, {}, 10);
    // Three calls may produce each event only once, with the death between the other two.
    EXPECT_EQ(heard, "hit died damage ");
    EXPECT_TRUE(EntityManager::Instance()->EntityWasKilled(victim));
    EXPECT_FALSE(EntityManager::Instance()->Find(kUp, 5, "Player"));

    victim.Resurrect();
    EXPECT_EQ(victim.Health.Current, 100);
    // The same search that found nobody during the death finds the victim once he is back.
    EXPECT_EQ(EntityManager::Instance()->Find(kUp, 5, "Player"), &victim);
}

TEST_F(HitEntityTest, RegenerationFollowsAChangedRate) {
    victim.Health.Setup(10, 100);
    for (const float rate : {5.0f, 20.0f}) {
        victim.Health.RegenPerSecond = rate;
        for (int step = 0; step < 50; ++step) victim.Health.DoFixedUpdate();
    }
    // Fifty steps of 0.02 s make one second per rate: 10 + 5 + 20 = 35. Keeping the first rate
    // would give 20.
    EXPECT_NEAR(victim.Health.Current, 35, 0.01f);
}

}  // namespace
}  // namespace Testing
