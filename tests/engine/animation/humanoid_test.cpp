/*
 * Drives inverse kinematics on a five-bone puppet and compares the resulting bones with positions
 * and headings worked out by hand. A test writes into the fixture's request, a component copies
 * that into the animator during the IK callback, and the pose is read back after RunFrames.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/graph_builder.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

struct Puppeteer : Component {
    // Copied afresh at each callback, so what a test wrote stays in force until it writes
    // something else.
    void OnInverseKinematics() override { Get<Animator>()->Ik() = Request; }
    IkRequest Request;
};

class HumanoidTest : public SceneTest {
protected:
    static constexpr Vec3 kShoulder{-0.2f, 1.5f, 0};

    static void BuildPuppet(Object& root) {
        Object& spine = root.AddChild("rig:Spine", kUp);
        spine.AddChild("rig:Head", kUp * 0.6f);
        spine.AddChild("rig:LeftArm", kShoulder - kUp)
            .AddChild("rig:LeftForeArm", kDown * 0.3f)
            .AddChild("rig:LeftHand", kDown * 0.3f);
        ClipBuilder rest("Rest", 1);
        // Zero rotations hold the arm straight down, with the hand 0.6 below the shoulder.
        for (const char* bone : {"rig:Spine", "rig:Head", "rig:LeftArm", "rig:LeftForeArm", "rig:LeftHand"}) {
            rest.Rotate(bone, {{0, kZero}});
        }
        root.Add<Animator>(GraphOf(rest));
        root.Add<Puppeteer>();
    }
    Object& Bone(HumanBone bone) { return *puppet.Get<Animator>()->Bone(bone); }

    Object& puppet = Build(BuildPuppet);
    // Initialised from puppet, which must therefore stay declared before it.
    IkRequest& request = puppet.Get<Puppeteer>()->Request;
};

TEST_F(HumanoidTest, AHandReachesItsGoalOrPointsAtIt) {
    // The arm is 0.6 long, so a goal 9 ahead leaves the hand at 0.6. Weight 0.5 ends halfway
    // between the resting hand (0, -0.6, 0) and the goal (0, 0, 0.4).
    const struct {
        Vec3 Goal, Reached;
        float Weight = 1;
    } cases[] = {{{0.1f, 0, 0.4f}, {0.1f, 0, 0.4f}},
                 {{0, 0.5f, 0}, {0, 0.5f, 0}},
                 {{0, 0, 9}, {0, 0, 0.6f}},
                 {kZero, kZero},
                 {{0, 0, 0.4f}, {0, -0.3f, 0.2f}, 0.5f}};
    for (const auto& [goal, reached, weight] : cases) {
        request[IkGoal::LeftHand] = {
            .Position = kShoulder + goal, .Rotation = Yaw(30), .PositionWeight = weight, .RotationWeight = 1};
        RunFrames();
        EXPECT_THAT(Bone(HumanBone::LeftHand).Position() - kShoulder, IsNear(reached, 0.005f));
        EXPECT_LT(Angle(Bone(HumanBone::LeftHand).Rotation(), Yaw(30)), 0.1f);
    }
}

TEST_F(HumanoidTest, AnElbowBendsNaturallyOrTowardsItsHint) {
    IkTarget& hand = request[IkGoal::LeftHand];
    // Each arm bone is 0.3 long and the goal 0.36 away, so the elbow lies 0.18 along and sqrt(0.09
    // - 0.0324) = 0.24 aside: downwards while the hint has no weight.
    hand = {.Position = kShoulder + kForward * 0.36f, .PositionWeight = 1, .Hint = kShoulder + kLeft};
    RunFrames();
    EXPECT_THAT(Bone(HumanBone::LeftForeArm).Position() - kShoulder, IsNear(Vec3{0, -0.24f, 0.18f}, 0.005f));
    hand.HintWeight = 1;
    RunFrames();
    EXPECT_THAT(Bone(HumanBone::LeftForeArm).Position() - kShoulder, IsNear(Vec3{-0.24f, 0, 0.18f}, 0.005f));
}

TEST_F(HumanoidTest, ALookIsSharedOutClampedAndGivenUpBehind) {
    // Half of 60 goes to the body and the head still ends at 60, not beyond, although its weight
    // is 2.5. Past the clamp's limit the look is dropped, not held at the limit.
    const struct {
        float Heading, Clamp, Body, Head;
    } cases[] = {{60, 0.5f, 30, 60}, {-45, 0.75f, -22.5f, -45}, {175, 0.5f, 0, 0}, {60, 1, 0, 0}};
    for (const auto& [heading, clamp, body, head] : cases) {
        // Level with the head at 1 + 0.6, so the look needs no pitch.
        request.LookAtPosition = kUp * 1.6f + Yaw(heading) * kForward * 50.0f;
        request.LookAt = {.Weight = 1, .Body = 0.5f, .Head = 2.5f, .Clamp = clamp};
        RunFrames();
        EXPECT_NEAR(Heading(Bone(HumanBone::Spine).Forward()), body, 0.2) << heading;
        EXPECT_NEAR(Heading(Bone(HumanBone::Head).Forward()), head, 0.2) << heading;
    }
}

}  // namespace
}  // namespace Testing
