/*
 * Checks that one call to a flanking controller starts the move on the attacker and, if there is
 * one, on his victim. The fixture builds a two-state animation graph that both characters share,
 * and the controller finds their animators during the first frames, so the victim has to be set
 * before those run.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/graph_builder.h"
#include "game/population/sensors/flanking_controller.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using Game::FlankingController;

/// Attacker and victim stand idle until the flanking trigger moves them both on together.
class Flanking : public SceneTest {
protected:
    Flanking() {
        graph.Triggers({"IsFlanking"});
        LayerBuilder& base = graph.Layer("Base");
        base.State("Idle", ClipBuilder("Idle", 1).Loop().Build());
        base.State("Flank", ClipBuilder("Flank", 1).Loop().Build());
        // There is no way back from Flank, so a character that has been triggered is still there
        // when the test looks two frames later.
        base.From("Idle").To("Flank").When(Is("IsFlanking"));
        shared = graph.Build();
    }
    Animator& Character() {
        // The characters share the graph but each gets an Animator of its own, so one can move
        // while the other stays idle.
        return *Build([this](Object& root) { root.Add<Animator>(shared); }).Get<Animator>();
    }

    GraphBuilder graph{"Flanking"};
    Graph shared;
};

TEST_F(Flanking, TheMoveStartsOnTheAttackerAndHisVictimAtOnce) {
    Animator& victim = Character();
    Object& attackerObject = Character().Host();
    FlankingController& flanking = attackerObject.Add<FlankingController>();
    flanking.VictamObject = victim.Host();
    RunFrames(2);
    ASSERT_EQ(flanking.AttackerAnim.Get(), attackerObject.Get<Animator>().Get());
    ASSERT_EQ(flanking.VictamAnim.Get(), &victim);
    // Shows that the victim is still idle beforehand, so the later change can be put down to
    // AttackHandler.
    EXPECT_TRUE(victim.CurrentState().IsName("Idle"));

    flanking.AttackHandler();
    RunFrames(2);
    EXPECT_TRUE(flanking.AttackerAnim->CurrentState().IsName("Flank"));
    EXPECT_TRUE(victim.CurrentState().IsName("Flank"));
}

TEST_F(Flanking, WithoutAVictimOnlyTheAttackerMoves) {
    FlankingController& flanking = Character().Host().Add<FlankingController>();
    RunFrames(2);
    // The missing victim leaves this reference empty, and AttackHandler has to cope with that.
    EXPECT_FALSE(flanking.VictamAnim);
    flanking.AttackHandler();
    RunFrames(2);
    EXPECT_TRUE(flanking.AttackerAnim->CurrentState().IsName("Flank"));
}

}  // namespace
}  // namespace Testing
