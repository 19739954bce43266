/*
 * Checks the animator from the outside: the tests write small graphs, put them on a bare model of
 * hips and a chest, tick the app and read where the bones, the host or the event log ended up. The
 * clips are simple enough for the expected numbers to follow by hand from time, speed and weight.
 * States and parameters go into the fixture's graph first, and Build then turns it into what the
 * animator plays. Animate also points the bone and listener fields at the model it has just made,
 * so later checks read that one.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_builder.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/graph_builder.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

// Writes down the clip events that reach the model. Then runs inside the message, so a test can
// change the animator while it is still raising events.
struct Listener : Component {
    void OnMessage(std::string_view name) override {
        Heard.emplace_back(name);
        if (Then) Then();
    }
    std::vector<std::string> Heard;
    std::function<void()> Then;
};

// The count belongs to the instance, so the numbers in the lines show which entries were met by
// the same one.
struct Diary : StateBehaviour {
    explicit Diary(std::vector<std::string>* lines) : Lines(lines) {}
    void OnStateMachineEnter(Animator&) override { Lines->push_back("group"); }
    void OnStateEnter(Animator&, const StateInfo& state, int) override {
        Lines->push_back(fmt::format("enter {} #{}", state.Name, ++Entries));
    }
    void OnStateExit(Animator&, const StateInfo& state, int) override {
        Lines->push_back(fmt::format("exit {}", state.Name));
    }
    std::vector<std::string>* Lines;
    int Entries = 0;
};

/// Holds the hips and the chest at a place along x.
Clip HeldAt(float x) {
    return ClipBuilder("Held", 1).Loop().Move("Hips", {{0, {x, 0, 0}}}).Move("Hips/Chest", {{0, {x, 0, 0}}});
}

// Does not loop: x equals the seconds played up to 1, and the hips stay there afterwards.
Clip Slide() { return ClipBuilder("Slide", 1).Move("Hips", {{0, kZero}, {1, kRight, Easing::Linear}}); }

class AnimatorTest : public SceneTest {
protected:
    Animator& Animate(Graph source) {
        // The hips sit below Model, yet the clips call them plain Hips, so the animator has to
        // find them deeper down.
        Object& root = Build([source](Object& object) {
            object.AddChild("Model").AddChild("Hips").AddChild("Chest");
            object.Add<Listener>();
            object.Add<Animator>(source);
        });
        hips = root.FindDeep("Hips");
        chest = root.FindDeep("Chest");
        listener = root.Get<Listener>();
        return *root.Get<Animator>();
    }
    void Run(float seconds, int framesPerSecond) {
        // Whole ticks of equal length: 3 seconds at 11 frames a second make 33 ticks.
        for (int i = 0; i < RoundToInt(seconds * framesPerSecond); ++i) app->Tick(1.0f / framesPerSecond);
    }
    float HipsX() const { return hips->LocalPosition().x; }

    GraphBuilder graph{"Test"};
    LayerBuilder& base = graph.Layer("Base");
    Ref<Object> hips, chest;
    Ref<Listener> listener;
};

TEST_F(AnimatorTest, RootMotionIsTheStrideAtAnyFrameRateAndThroughACrossFade) {
    // Each pass covers 1.5 metres in half a second, gathering speed on the way. At 11 frames a
    // second a pass is 5.5 ticks long, so some ticks straddle the loop, where the stride must be
    // neither lost nor counted twice.
    const auto lurch = [](float time) { return RootMotion{kForward * (1.5f * Square(time / 0.5f))}; };
    graph.Bools({"Run"});
    base.State("Lurch", ClipBuilder("Lurch", 0.5f).Loop().TravelBy(lurch).Build());
    base.State("Same", ClipBuilder("Same", 0.5f).Loop().TravelBy(lurch).Build());
    // In step, both clips are at the same point of the stride, so any mix of them moves at the
    // pace of either one.
    base.From("Lurch").To("Same").When(Is("Run")).InStep().Fade(0.7f);
    for (const int rate : {11, 30, 60, 143}) {
        Animator& animator = Animate(graph.Build());
        // Turned to face along x, the model makes 3 metres in the first second and 6 more in the
        // next two, fade included.
        animator.Host().SetRotation(Yaw(90));
        Run(1, rate);
        EXPECT_THAT(animator.Position(), IsNear(Vec3{3, 0, 0}, 0.005f)) << rate;
        animator.SetBool("Run", true);
        Run(2, rate);
        EXPECT_THAT(animator.Position(), IsNear(Vec3{9, 0, 0}, 0.005f)) << rate;
    }
}

TEST_F(AnimatorTest, AComponentThatTakesRootMotionIsOnlyToldOfIt) {
    struct Mover : Component {
        // The override alone makes the host stay put: the animator reports 4 metres in 2 seconds
        // as 2 metres a second and leaves the moving to the component.
        void OnRootMotion() override { Velocity = Get<Animator>()->Velocity(); }
        Vec3 Velocity;
    };
    Animator& animator = Animate(GraphOf(ClipBuilder("Walk", 2).Loop().Travel({0, 0, 4})));
    const Mover& mover = animator.Host().Add<Mover>();
    RunFrames(5);
    EXPECT_THAT(mover.Velocity, IsNear(Vec3{0, 0, 2}, 0.01f));
    EXPECT_EQ(animator.Position(), kZero);
}

// Passes are the running time over the length: 3 / 0.5 = 6 and 3 / 0.04 = 75. In the latter case a
// tick of 0.1 seconds spans two and a half passes, and still no event may be skipped. Played
// backwards, a pass begins with "end" and finishes with "start".
TEST_F(AnimatorTest, EventsFireOncePerPass) {
    const struct {
        bool Loops;
        float Length, Speed;
        int Rate, Passes;
    } cases[] = {{true, 0.5f, 1, 60, 6},  {true, 0.5f, 1, 11, 6},  {true, 0.04f, 1, 10, 75},
                 {true, 0.5f, -1, 60, 6}, {false, 0.5f, 1, 60, 1}, {false, 0.5f, -1, 60, 1}};
    for (const auto& [loops, length, speed, rate, passes] : cases) {
        GraphBuilder single("Single");
        const Clip clip =
            ClipBuilder("Clip", length).Loop(loops).Event(0, "start").Event(length / 2, "middle").Event(length, "end");
        single.Layer("Base").State("Clip", clip).Speed(speed);
        Animate(single.Build());
        Run(3, rate);
        // Summed ticks may fall a hair short of 3 seconds; this one carries the clip over the end
        // of its last pass.
        app->Tick(0.002f);
        // The pass just begun has raised its first event too.
        const int begun = passes + loops;
        EXPECT_EQ(std::ranges::count(listener->Heard, "middle"), passes) << length << " " << speed;
        EXPECT_EQ(std::ranges::count(listener->Heard, speed > 0 ? "end" : "start"), passes) << length << " " << speed;
        EXPECT_EQ(std::ranges::count(listener->Heard, speed > 0 ? "start" : "end"), begun) << length << " " << speed;
    }
}

TEST_F(AnimatorTest, BlendsAndFadesMixPoses) {
    graph.Floats({"X", "Y"}).Bools({"Plane"});
    base.State("Line", Blend1D("X", {{0, HeldAt(0)}, {1, HeldAt(10)}, {3, HeldAt(20)}}));
    base.State("Plane", Blend2D("X", "Y", {{{0, 0}, HeldAt(0)}, {{1, 0}, HeldAt(4)}, {{0, 1}, HeldAt(8)}}));
    base.From("Line").To("Plane").When(Is("Plane")).Fade(1);
    Animator& animator = Animate(graph.Build());
    const auto at = [&](float x, float y) {
        animator.SetFloat("X", x);
        animator.SetFloat("Y", y);
        RunFrames();
        return HipsX();
    };
    // Outside the line's points the nearest clip holds, so -1 gives 0 and 9 gives 20. Between them
    // the mix is linear: 2 lies halfway from 1 to 3, which gives 15.
    for (const auto& [x, expected] : {std::pair{-1.f, 0.f}, {0.25f, 2.5f}, {2, 15}, {9, 20}})
        EXPECT_NEAR(at(x, 0), expected, 1e-4);

    // At (1, 0) the line gives 10 and the plane 4, so halfway through the one-second fade the hips
    // are at 7.
    at(1, 0);
    animator.SetBool("Plane", true);
    RunSeconds(0.5f);
    EXPECT_NEAR(HipsX(), 7, 0.01);
    EXPECT_TRUE(animator.IsInTransition());
    RunSeconds(0.6f);
    EXPECT_NEAR(at(0, 1), 8, 1e-4);
    // Halfway between the plane's points at 0 and 4.
    EXPECT_NEAR(at(0.5f, 0), 2, 1e-4);
}

// The arms' clip also moves the hips to -1, which the mask must drop, so they stay at the 1 of the
// run.
TEST_F(AnimatorTest, AMaskedLayerLeavesTheLegsAloneAndKeepsItsFacing) {
    graph.Bools({"Aim", "Fall"});
    base.State("Run", ClipBuilder("Run", 1).Move("Hips", {{0, kRight}}).Rotate("Hips", {{0, {0, 40, 0}}}).Build());
    // Solo silences the arms' layer while this state plays, though Aim remains set.
    base.State("Fall", HeldAt(7)).Solo();
    base.FromAny().To("Fall").When(Is("Fall"));
    LayerBuilder& arms = graph.Layer("Arms").Mask({"Chest"}).KeepFacing();
    // A state without a clip leaves the pose to the layer below, so at first the chest just
    // follows the hips to 40 degrees.
    arms.State("Free");
    arms.State("Aim", ClipBuilder("Aim", 1).Move("Hips", {{0, kLeft}}).Rotate("Hips/Chest", {{0, {0, 10, 0}}}).Build());
    arms.From("Free").To("Aim").When(Is("Aim"));
    Animator& animator = Animate(graph.Build());
    RunFrames();
    EXPECT_NEAR(Heading(chest->Forward()), 40, 0.01);

    animator.SetBool("Aim", true);
    RunSeconds(0.5f);
    EXPECT_NEAR(HipsX(), 1, 1e-4);
    EXPECT_NEAR(Heading(hips->Forward()), 40, 0.01);
    // Facing is kept as the clip has it: 10 degrees, not the 50 that the hips' 40 would add up to.
    EXPECT_NEAR(Heading(chest->Forward()), 10, 0.01);

    animator.SetBool("Fall", true);
    RunSeconds(0.5f);
    // Neither the run's 40 nor the aim's 10 is left.
    EXPECT_NEAR(Heading(chest->Forward()), 0, 0.01);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsExitTimeAndBehavioursFollowTheStates) {
    std::vector<std::string> lines;
    graph.Triggers({"Go"});
    base.State("Wait", HeldAt(0));
    base.State("A", Slide()).In("Act");
    base.State("B", Slide()).In("Act").Speed(4);
    // Each animator must get a Diary of its own from the shared graph, or the second round would
    // not count from 1 again.
    base.Attach("Act", MakerOf<Diary>(&lines));
    // The exit time comes round in every pass of the loop. Set at 1.6, the trigger has just missed
    // 1.5 and waits for 2.5, so it is still up at 2.4 and used by 2.6.
    base.From("Wait").To("A").When(Is("Go")).After(0.5f);
    base.From("A").To("B").After(1);
    base.From("B").To("Wait").After(1);
    const Graph shared = graph.Build();
    for (int i = 0; i < 2; ++i) {
        lines.clear();
        Animator& animator = Animate(shared);
        RunSeconds(1.6f);
        animator.SetTrigger("Go");
        RunSeconds(0.8f);
        EXPECT_NEAR(animator.CurrentState().NormalizedTime, 2.4, 0.01);
        EXPECT_TRUE(animator.GetBool("Go"));
        RunSeconds(0.2f);
        EXPECT_TRUE(animator.CurrentState().IsName("A"));
        EXPECT_FALSE(animator.GetBool("Go"));
        RunSeconds(2);
        // A lasts a second and B, at four times the speed, a quarter, so both are over within the
        // 2 seconds. The group is entered once, as going from A to B stays inside it, and the
        // spent trigger starts no second round.
        EXPECT_THAT(lines, ElementsAre("group", "enter A #1", "exit A", "enter B #2", "exit B"));
    }
}

// The clip's time must stop at its end. Going back at double speed for a quarter of a second then
// takes off 0.5 at once, with no 2 seconds of overrun to work through first.
TEST_F(AnimatorTest, AFinishedClipTurnsRoundAtOnce) {
    graph.Floats({"Rate"}, 1);
    base.State("Fold", Slide()).SpeedFrom("Rate");
    Animator& animator = Animate(graph.Build());
    RunSeconds(3);
    animator.SetFloat("Rate", -2);
    RunSeconds(0.25f);
    EXPECT_NEAR(HipsX(), 0.5, 0.01);
}

TEST_F(AnimatorTest, DisablingKeepsItsPlaceAndDeactivatingStartsAfresh) {
    graph.Bools({"Open"});
    base.State("Slide", Slide());
    Animator& animator = Animate(graph.Build());
    animator.SetBool("Open", true);
    // A parameter that the graph lacks is ignored and reads as false.
    animator.SetBool("Unknown", true);
    EXPECT_FALSE(animator.GetBool("Unknown"));
    RunSeconds(0.5f);
    animator.SetEnabled(false);
    // While disabled the animator writes no pose, so the hips stay where they are put. It then
    // goes on from 0.5 to 0.75, as the second in between does not count.
    hips->SetLocalPosition(kLeft);
    RunSeconds(1);
    EXPECT_EQ(HipsX(), -1);
    animator.SetEnabled(true);
    RunSeconds(0.25f);
    EXPECT_NEAR(HipsX(), 0.75, 0.01);

    // Unlike disabling, this drops the parameters and the place in the clip.
    animator.Host().SetActive(false);
    EXPECT_FALSE(animator.IsInitialized());
    animator.Host().SetActive(true);
    EXPECT_TRUE(animator.IsInitialized());
    EXPECT_FALSE(animator.GetBool("Open"));
    EXPECT_EQ(animator.CurrentState().NormalizedTime, 0);
}

TEST_F(AnimatorTest, RebindingFindsAnotherSkeletonAndAnEventMaySwapTheGraph) {
    // Both events fall at the same moment. The first swaps the graph from inside its own message,
    // so the second, which belongs to the old graph, must not be heard.
    Animator& animator = Animate(GraphOf(ClipBuilder("First", 1).Event(0.1f, "swap").Event(0.1f, "lost")));
    // This Hips stands nearer the root than the one below Model, so the swapped graph binds to it.
    Object& other = animator.Host().AddChild("Hips");
    listener->Then = [&] { animator.SetGraph(GraphOf(HeldAt(3))); };
    RunSeconds(0.3f);
    EXPECT_THAT(listener->Heard, ElementsAre("swap"));
    EXPECT_EQ(other.LocalPosition().x, 3);

    other.SetParent(nullptr);
    // The bones found earlier are kept until asked for again; with the other gone, the search ends
    // at the model's own hips.
    animator.Rebind();
    RunFrames();
    EXPECT_EQ(HipsX(), 3);
}

TEST_F(AnimatorTest, AChannelFadesAPanelWhileTheGameIsPaused) {
    float alpha = 0;
    const FloatProperty property{"alpha", [&](Object&, float value) { alpha = value; }};
    Animator& animator = Animate(GraphOf(ClipBuilder("Open", 1).Drive("", property, {{0, 0}, {1, 1, Easing::Linear}})));
    // Game time stands still, so the clip gains nothing until it runs on unscaled time; the half
    // second after that is the whole of its progress.
    Time::SetScale(0);
    RunSeconds(0.5f);
    EXPECT_EQ(alpha, 0);
    animator.UsesUnscaledTime = true;
    RunSeconds(0.5f);
    EXPECT_NEAR(alpha, 0.5, 0.01);
}

TEST_F(AnimatorTest, AMisspeltNameFailsTheBuild) {
    base.State("Idle");
    base.State("Run");
    // The condition names a parameter that was never declared. The mistake surfaces at Build and
    // not here.
    base.From("Idle").To("Run").When(Is("Runing"));
    EXPECT_THROW(graph.Build(), std::invalid_argument);
}

TEST_F(AnimatorTest, AClipPlayerPlaysByNameAndKeepsTheLastPose) {
    // With no graph the animator has nothing to play, and the pose is left to the clip player.
    ClipPlayer& player = Animate(nullptr).Host().Add<ClipPlayer>();
    player.Clips = {HeldAt(5), Slide()};
    EXPECT_FALSE(player.Play("Missing"));
    EXPECT_TRUE(player.Play("Slide"));
    RunSeconds(1.2f);
    // The clip ended after 1 second of the 1.2, and stopping does not put the hips back.
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(HipsX(), 1);
}

}  // namespace
}  // namespace Testing
