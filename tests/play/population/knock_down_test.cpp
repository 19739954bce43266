/*
 * Knocks people down and follows their ragdolls to the end, one man getting up again and one
 * staying dead. The fixture stands the hero on the street first, since people are placed by an
 * offset from him, and hands back the person's status part, through which the tests fling or kill
 * him. While a ragdoll lies there the person's own object is inactive, so its activity tells when
 * he is back.
 */
#include "content/templates/people/npcs.h"
#include "engine/physics/rigidbody.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/ragdoll/ragdoll_parts.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;
using Content::NpcKind;

class NpcKnockDown : public HeroScene {
protected:
    NpcKnockDown() { StandAt(street); }

    HumanoidStatusNPC& Put(NpcKind kind, Vec3 offset) {
        Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(kind), hero.Position() + offset);
        // A cast to a reference throws when the status part is of another type, so a wrong kind
        // ends the test here and not at a later call.
        return dynamic_cast<HumanoidStatusNPC&>(*npc.Get<BaseNPC>()->StatusNpc);
    }
    void LookFromTheSide(const Object& at, std::string_view shot) {
        const Vec3 middle = at.Position() + kUp * 0.6f;
        const Vec3 eye = middle + Vec3{3.2f, 1.2f, 0.6f};
        camera.Host().SetPose(eye, LookRotation(middle - eye));
        game.Screenshot(shot);
    }
};

TEST_F(NpcKnockDown, AFlungPasserByGetsUpWhereHeLiesNoSoonerThanTwoSeconds) {
    HumanoidStatusNPC& jogger = Put(NpcKind::Jogger, {0, 0, 6});
    game.Wait(300ms);
    // Both are read before the fling, so the two seconds count from the blow itself.
    const float health = jogger.Health.Current, knockedAt = Time::Now();
    jogger.ReplaceOnRagdoll(true, Vec3{0, 7500, 22500}, DamageType::Collision);
    const Ref<Object> ragdoll = jogger.CurrentRagdoll();
    ASSERT_TRUE(ragdoll);
    EXPECT_FALSE(jogger.Host().IsActive());
    const Object& hips = *FindHips(*ragdoll);
    game.Wait(200ms);
    LookFromTheSide(hips, "npc-flung");

    const Ref<RagdollWakeUper> handler = jogger.CurrentWakeUper();
    game.WaitUntil([&] { return handler->CurrentState != RagdollState::Ragdolled; }, 10s);
    EXPECT_GE(Time::Now() - knockedAt, 2);
    // Copied now because `hips` refers to a live object that moves on as he gets up.
    const Vec3 lay = hips.Position();
    // Twenty pictures 150 ms apart give him three seconds to be active again; the check at the
    // loop's head then ends the test.
    for (int shot = 0; !jogger.Host().IsActive(); ++shot) {
        ASSERT_LT(shot, 20);
        LookFromTheSide(hips, fmt::format("npc-getting-up-{}", shot));
        game.Wait(150ms);
    }
    EXPECT_LT(Length(XZ(jogger.Position() - lay)), 1.2f);
    EXPECT_NEAR(jogger.Position().y, street.y, 0.3f);
    EXPECT_EQ(jogger.Health.Current, health);
    EXPECT_FALSE(ragdoll->IsActive());
    game.Wait(500ms);
    LookFromTheSide(jogger.Host(), "npc-up-again");
}

TEST_F(NpcKnockDown, ADeadManLiesForHisTimeAndThenGoes) {
    HumanoidStatusNPC& clerk = Put(NpcKind::Clerk, {0, 0, 6});
    game.Wait(300ms);
    clerk.Die(hero);
    game.Wait(1s);
    const Ref<RagdollMark> mark = Scenes::Find<RagdollMark>();
    ASSERT_TRUE(mark);
    // Taken while the mark is still there, so that the later check asks about this very body.
    const Ref<Object> corpse = mark->Host().Root();
    LookFromTheSide(mark->Host(), "npc-corpse");
    EXPECT_TRUE(corpse->IsActive());
    // The second already waited comes on top of the full destroy time, so the corpse is looked at
    // about a second after it is due to go.
    game.Wait(std::chrono::milliseconds(static_cast<int>(clerk.RagdollDestroyTime * 1000)));
    EXPECT_FALSE(corpse->IsActive());
}

}  // namespace
}  // namespace Testing
