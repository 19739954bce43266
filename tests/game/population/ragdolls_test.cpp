/*
 * Knocks pooled pedestrians down into ragdolls and checks what becomes of the three objects
 * involved: the pedestrian, the body lying in his place and the handler that would get him up
 * again. A test takes an NPC from the pool and calls ReplaceOnRagdoll on its status component,
 * which then gives access to the other two through CurrentRagdoll and CurrentWakeUper. Death,
 * removal of the body, leftover health, a strong push and missing ground are tried in turn.
 */
#include "content/tables/characters/factions.h"
#include "content/templates/people/npcs.h"
#include "engine/physics/collider.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/people_on_a_floor.h"
#include "game/population/ragdoll/ragdoll_parts.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"

namespace Testing {
namespace {

using namespace Game;
using Content::NpcKind;

/// A passer-by from the city's pools, knocked down on a floor that ends 100 metres out.
class NpcRagdolls : public PeopleOnAFloor {
protected:
    // The reference form of dynamic_cast throws if the template's status is not a
    // HumanoidStatusNPC. The checks are EXPECT, not ASSERT, because ASSERT cannot be used in a
    // function that returns a value.
    HumanoidStatusNPC& KnockDown(Vec3 at = kZero) {
        Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(NpcKind::Jogger), at);
        auto& status = dynamic_cast<HumanoidStatusNPC&>(*npc.Get<BaseNPC>()->StatusNpc);
        EXPECT_TRUE(status.ReplaceOnRagdoll(true, DamageType::Collision, false));
        EXPECT_TRUE(status.CurrentWakeUper());
        return status;
    }
    // A returned object no longer has a prefab in the PoolManager, so false means it is back.
    static bool InUse(Object& object) { return static_cast<bool>(PoolManager::Instance()->PrefabOf(object)); }
};

TEST_F(NpcRagdolls, KilledWhileHeLiesHeDiesOnceAndGoesBackOnce) {
    HumanoidStatusNPC& jogger = KnockDown();
    // Kept apart from the jogger, since the handler is examined after his death.
    const Ref<RagdollWakeUper> handler = jogger.CurrentWakeUper();
    int deaths = 0, returns = 0;
    jogger.DiedEvent.Add(&jogger, [&] { ++deaths; });
    PoolManager::Instance()->AddBeforeReturnEvent(jogger, {&jogger, [&](Object&) { ++returns; }});
    jogger.Die();
    RunFrames(3);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(InUse(handler->Host())) << "the handler is back in its pool";
}

TEST_F(NpcRagdolls, ABodyTakenAwayBeforeHeGotUpTakesHimAlong) {
    // As one floating out of the hero's sight in the harbour is.
    HumanoidStatusNPC& jogger = KnockDown();
    const Ref<RagdollWakeUper> handler = jogger.CurrentWakeUper();
    // Only the body is returned here. The jogger and the handler have to follow by themselves
    // within two frames.
    PoolManager::Instance()->ReturnToPool(jogger.CurrentRagdoll());
    RunFrames(2);
    EXPECT_FALSE(InUse(jogger.Host())) << "nobody would ever get up from it";
    EXPECT_FALSE(InUse(handler->Host()));
    EXPECT_FALSE(jogger.CurrentRagdoll());
}

TEST_F(NpcRagdolls, SwappedWithTheHealthHeHasLeftHeGetsUpWithItOrLiesDead) {
    Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(NpcKind::Clerk));
    auto& clerk = dynamic_cast<HumanoidStatusNPC&>(*npc.Get<BaseNPC>()->StatusNpc);
    ASSERT_TRUE(clerk.ReplaceOnRagdoll(30.0f));
    ASSERT_TRUE(clerk.CurrentWakeUper());
    EXPECT_EQ(clerk.CurrentWakeUper()->Get<HitEntity>()->Health.Current, 30);
    clerk.CurrentWakeUper()->DeInitRagdoll(false, false, false);
    EXPECT_EQ(clerk.Health.Current, 30) << "he gets up with what the ragdoll had left";

    // The swap itself still succeeds with zero health; only the handler is left out.
    ASSERT_TRUE(clerk.ReplaceOnRagdoll(0.0f));
    EXPECT_FALSE(clerk.CurrentWakeUper()) << "nobody gets up with nothing left";
}

TEST_F(NpcRagdolls, ADriverThrownOutClearsHisCarButStaysInTheCity) {
    Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(NpcKind::Clerk), {0, 1, 0});
    auto& clerk = dynamic_cast<HumanoidStatusNPC&>(*npc.Get<BaseNPC>()->StatusNpc);
    // Pushed up and sideways as by the drop of a driver, with its twenty thousand newtons.
    clerk.ReplaceOnRagdoll(true, Normalized(Vec3{1, 1, 0}) * 20000.0f, DamageType::Instant);
    const Ref<Object> hips = clerk.GetRagdollHips();
    ASSERT_TRUE(hips);
    const Vec3 from = hips->Position();
    RunSeconds(1);
    const float thrown = Distance(hips->Position(), from);
    EXPECT_GT(thrown, 1.5f);
    EXPECT_LT(thrown, 30);
}

TEST_F(NpcRagdolls, WithNoGroundUnderHimHeGetsUpAtTheHeightWhereHeLies) {
    // Off the floor's edge, held where he is by the get-up clip.
    HumanoidStatusNPC& jogger = KnockDown({150, 5, 0});
    // At x = 150 he is 50 metres past the edge of the floor.
    jogger.CurrentWakeUper()->SetRagdollWakeUpStatus(true);
    RunFrames(2);
    EXPECT_NEAR(jogger.CurrentRagdoll()->Position().y, 5, 1);
}

}  // namespace
}  // namespace Testing
