/*
 * Plays the hero's animation graph on a bare skeleton and checks the states it reaches, the events
 * it raises and the motion of the bones. Most tests are scripts for Play, which sets parameters,
 * waits and compares the current state of a layer. Two counters in the fixture are raised by
 * behaviours that the graph creates for shooting and striking, and the Ear gathers messages from
 * the clips. The last test needs no playing and examines the clips' keys directly.
 */
#include "content/art/people/motion/people_graphs.h"
#include "content/art/people/motion/strike_clips.h"
#include "content/art/people/skeleton.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Content;

// Appends every message with a space after it, so one string comparison covers the order, the
// number and the names of the events.
struct Ear : Component {
    void OnMessage(std::string_view name) override { Heard += std::string(name) + " "; }
    std::string Heard;
};

// The graph makes its behaviours itself, so the count lives outside and is reached through a
// pointer that must outlive them.
struct Tally : StateBehaviour {
    explicit Tally(int* count) : Count(count) {}
    void OnStateEnter(Animator&, const StateInfo&, int) override { ++*Count; }
    int* Count;
};

class HeroGraphTest : public SceneTest {
protected:
    using Settings = std::vector<std::pair<const char*, float>>;
    /// Set these, wait, and the layer is in that state.
    struct Step {
        Settings Set;
        float Seconds;
        const char* State;
        int Layer = 0;
    };

    HeroGraphTest() {
        graph = HeroGraph({.Shooting = MakerOf<Tally>(&shots), .Striking = MakerOf<Tally>(&blows)}).Build();
        // The skeleton is in place before the animator is added, because the clips' tracks refer
        // to bones by path.
        animator = Build([this](Object& root) {
                       skeleton = BuildSkeleton(root.AddChild("Model"));
                       root.Add<Ear>();
                       root.Add<Animator>(graph);
                   }).Get<Animator>();
    }

    // Rebinding and one frame put the animator back at its start, so calls do not build on each
    // other. Within a call, parameters carry over from step to step, and a step lists only what
    // changes.
    void Play(const std::vector<Step>& steps) {
        animator->Rebind();
        RunFrames();
        for (const Step& step : steps) {
            for (const auto& [name, value] : step.Set) {
                // A misspelt name would otherwise pass unnoticed. The assertion leaves Play only,
                // and the calling test goes on.
                ASSERT_NE(graph->FindParameter(name), AnimatorGraph::kNone) << name;
                // Switches and triggers are set through the float call too, with 1 for on and 0
                // for off, so one table can hold every kind of parameter.
                animator->SetFloat(name, value);
            }
            RunSeconds(step.Seconds);
            EXPECT_EQ(animator->CurrentState(step.Layer).Name, step.State);
        }
    }

    int shots = 0;
    int blows = 0;
    Graph graph;
    Skeleton skeleton;
    Ref<Animator> animator;
};

TEST_F(HeroGraphTest, EveryWayOfMovingIsEnteredAndLeft) {
    // Each step begins in the state the previous one ended in, so a single chain tests both the
    // way in and the way out. The fall with Jump at -9 ends in Landing, the one at -15 with the
    // superhero switch on in HeroLanding.
    Play({{{{"OnGround", 0}, {"Jump", -9}}, 0.3f, "Airborne"},
          {{{"OnGround", 1}}, 0.1f, "Landing"},
          {{}, 0.2f, "Grounded"},
          {{{"OnGround", 0}, {"Gliding", 1}, {"Jump", -15}, {"UseSuperheroLandings", 1}}, 0.3f, "Glide"},
          {{{"OnGround", 1}, {"Gliding", 0}}, 0.1f, "HeroLanding"},
          {{{"Crouch", 1}}, 1, "Crouch"},
          {{{"Crouch", 0}, {"OnGround", 0}, {"IsOnWater", 1}}, 0.3f, "Swim"},
          {{{"IsOnWater", 0}, {"IsFlying", 1}, {"Sprint", 1}}, 0.3f, "FlySprint"},
          {{{"IsFlying", 0}, {"Jump", 0}}, 0.3f, "Airborne"},
          {{{"ShootRopeFly", 1}, {"Flying", 1}}, 1, "RopeFlight"},
          {{{"Flying", 0}, {"NearWall", 1}}, 0.1f, "WallClimb"},
          {{{"NearWall", 0}, {"OnGround", 1}, {"IsSkateBoard", 1}}, 0.2f, "Board"},
          {{{"IsSkateBoard", 0}, {"ShootRopeDrag", 1}}, 0.6f, "RopeDrag"},
          {{{"RopeFail", 1}}, 0.3f, "Fail"},
          {{{"Die", 1}}, 3, "Death"},
          {{{"Reset", 1}}, 0.1f, "Grounded"}});
}

TEST_F(HeroGraphTest, EveryVehicleIsLeftAgain) {
    for (const auto& [type, seated] : {std::pair{0.f, "CarLeftSeated"},
                                       {2, "MotorbikeLeftSeated"},
                                       {3, "Aboard"},
                                       {4, "Aboard"},
                                       {5, "CopterLeftSeated"},
                                       {8, "Aboard"}}) {
        Play(
            {{{{"VehicleType", type}, {"GetIn", 1}, {"ForceGet", 1}}, 3.2f, seated}, {{{"GetOut", 1}}, 3, "Grounded"}});
        // After an instant entry the animator was off, so the trigger for getting in is still set.
        Play({{{{"VehicleType", type}, {"GetIn", 1}, {"GetOut", 1}}, 3, "Grounded"}});
    }
}

TEST_F(HeroGraphTest, EventsAreRaisedEvenWhenAnotherActionIsAskedFor) {
    // The throw is asked for 0.05 s into the climb. ClimbEnd must still be raised before WebSpawn,
    // so the climb is not cut off and the request is not lost.
    Play({{{{"ClimbLow", 1}}, 0.05f, "ClimbLow"},
          {{{"IsWebThrow", 1}}, 1.5f, "Grounded"},
          {{{"DoSmash", 1}}, 0.1f, "Smash"},
          {{{"DoSmash", 0}}, 1.2f, "Grounded"}});
    EXPECT_EQ(animator->Get<Ear>()->Heard, "ClimbStart ClimbEnd WebSpawn Smash ");
}

TEST_F(HeroGraphTest, EveryWeaponReachesItsBehaviourOncePerAttack) {
    for (const Strike& strike : Strikes()) {
        // The strike is checked after 0.05 s on the base layer. The second step looks at layer 1,
        // which must be back in Guard 1.3 s later.
        Play({{{{"DoMelee", 1}, {"Strafe", 1}, {"Melee", strike.Code}}, 0.05f, strike.Clip->Name.c_str()},
              {{{"Melee", -1}}, 1.3f, "Guard", 1}});
        // Reading and clearing in one go starts the next weapon from zero, since Play does not
        // reset the counters. A result of 2 would mean that one attack entered its state twice.
        EXPECT_EQ(std::exchange(blows, 0), 1) << strike.Clip->Name;
    }
    for (int type = 0; type <= 9; ++type) {
        Play({{{{"RangedWeaponType", type}}, 0.2f, "Grounded"},
              {{{"Strafe", 1}, {"RangedWeaponShoot", 1}}, 0.05f, "Strafe"},
              {{{"Strafe", 0}, {"RangedWeaponShoot", 0}, {"RangedWeaponType", -1}}, 0.2f, "Free", 1}});
        EXPECT_EQ(std::exchange(shots, 0), 1) << type;
    }
}

TEST_F(HeroGraphTest, GettingUpStartsAnewAfterASecondFall) {
    const auto hipsHeight = [&] { return skeleton[HumanBone::Hips].Position().y; };
    // The fixture's graph is replaced along with the animator's, because Play looks parameters up
    // in the fixture's copy.
    animator->SetGraph(graph = WakeUpGraph());
    // The two waits add up to kGetUpSeconds, so the hips are measured when the hero has just stood
    // up.
    Play({{{{"GetUpFromBack", 1}}, 0.55f, "GetUpFromBack"},
          {{{"GetUpFromBack", 0}}, kGetUpSeconds - 0.55f, "GetUpFromBackFinish"}});
    EXPECT_GT(hipsHeight(), 0.9f);
    animator->SetBool("GetUpFromBack", true);
    RunFrames();
    // One frame after the second fall the hips must be low again. A clip resumed from its end
    // would leave them above 0.9.
    EXPECT_LT(hipsHeight(), 0.2f);
}

TEST_F(HeroGraphTest, AFootOnTheGroundDoesNotSlide) {
    const struct {
        const char* State;
        Settings Set;
    } gaits[] = {{"Grounded", {{"Forward", 0.25f}}},
                 {"Grounded", {{"Forward", 0.5f}}},
                 {"Grounded", {{"Forward", 0.8f}}},
                 {"Crouch", {{"Forward", 0.8f}, {"Crouch", 1}}},
                 {"Strafe", {{"Forward", -0.8f}, {"Strafe", 1}}},
                 {"Strafe", {{"StrafeDir", 0.8f}, {"Strafe", 1}}}};
    const Object& ball = skeleton[HumanBone::LeftToeBase];
    // The ball of the foot counts as down within 2 mm of its height in the rest pose.
    const auto isDown = [](Vec3 place) { return place.y < RestJoint(HumanBone::LeftToeBase).y + 0.002f; };
    for (const auto& gait : gaits) {
        // One second lets the gait settle before anything is measured.
        Play({{gait.Set, 1, gait.State}});
        float slid = 0;
        int framesDown = 0;
        const Vec3 start = animator->Position();
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = ball.Position();
            RunFrames();
            // Only frames with the foot down at both ends count, which leaves out touching down
            // and lifting off.
            if (!isDown(before) || !isDown(ball.Position())) continue;
            slid += Distance(before, ball.Position());
            ++framesDown;
        }
        // Without this check a foot that never reached the ground would pass with a slide of zero.
        EXPECT_GT(framesDown, 15) << gait.State;
        // The limit is 1.5% of the way covered: over 4 m the foot may slide 6 cm in all.
        EXPECT_LT(slid, 0.015f * Distance(start, animator->Position())) << gait.State << gait.Set[0].second;
    }
}

TEST_F(HeroGraphTest, NoClipFlipsABoneAndEveryLoopCloses) {
    for (const AnimatorGraph::BoundClip& bound : graph->Clips) {
        for (const AnimationClip::Track& track : bound.Source->Tracks) {
            SCOPED_TRACE(bound.Source->Name + " " + track.Path);
            float fastest = 0;
            for (std::size_t i = 1; i < track.Rotations.size(); ++i) {
                // The largest turn between neighbouring keys is kept. A bone that flips over shows
                // up as one huge step.
                fastest = std::max(fastest, Angle(track.Rotations[i - 1], track.Rotations[i]));
            }
            EXPECT_LT(fastest, 65);
            // A loop's last key must match its first within one degree, or the bone would jerk at
            // each repeat. Clips that do not loop compare 0 and pass.
            EXPECT_LT(bound.Source->Loops ? Angle(track.Rotations.front(), track.Rotations.back()) : 0, 1);
        }
    }
}

}  // namespace
}  // namespace Testing
