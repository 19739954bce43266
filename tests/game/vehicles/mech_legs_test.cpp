/*
 * Tests the leg solver on its own and then the walking clips built for whole mechs. The solver
 * tests rebuild the ankle from the returned joint rotations and compare it with the requested foot
 * position. The clip test samples each clip that has root motion, adds that motion to the ankle
 * and requires a grounded foot to keep its place.
 */
#include "content/art/vehicles/mechs/mech_model.h"
#include "content/art/vehicles/mechs/mech_motion.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

/// Where the joints put the ankle, as the model's bones carry it.
Vec3 AnkleOf(Vec3 hip, const Content::LegPose& pose, float thigh, float shin) {
    // Each bone points down at rest. The shin's rotation is relative to the thigh, so the lower
    // bone needs the product of both, in that order.
    const Vec3 knee = hip + pose.Thigh * (kDown * thigh);
    return knee + pose.Thigh * pose.Shin * (kDown * shin);
}

TEST(MechLegs, TheJointsPutEachFootOnItsMarkAndKeepItLevel) {
    constexpr struct {
        Vec3 hip, foot, hint;
    } kCases[] = {
        {{-0.85f, 3.4f, 0}, {-1.05f, 0.32f, 1.1f}, {0, 0, -1}},     // a biped's stride, knee behind
        {{0.85f, 1.4f, 0}, {1.05f, 0.32f, 0.1f}, {0, 0, -1}},       // sitting, deeply folded
        {{-1.15f, 1.7f, 0}, {-3.0f, 0.12f, 0.8f}, {0, 1, 0}},       // a spider's leg, knee high
        {{0.95f, 0.75f, -1.05f}, {2.5f, 0.12f, -2.3f}, {0, 1, 0}},  // and crouched
    };
    constexpr float kThigh = 2.1f, kShin = 2.2f;
    for (const auto& [hip, foot, hint] : kCases) {
        const Content::LegPose pose = Content::SolveLeg(hip, foot, kThigh, kShin, hint);
        EXPECT_THAT(AnkleOf(hip, pose, kThigh, kShin), IsNear(foot, 0.01f));
        // The foot's joint has to cancel the tilt of the two above it, which leaves the sole's up
        // axis vertical.
        const Quat sole = pose.Thigh * pose.Shin * pose.Foot;
        EXPECT_THAT(sole * kUp, IsNear(kUp, 0.001f));
        const Vec3 knee = hip + pose.Thigh * (kDown * kThigh);
        // Two knee positions would put the foot on the same mark; measured from the middle of the
        // hip-to-foot line, the knee must lie on the hint's side.
        EXPECT_GT(Dot(knee - (hip + foot) / 2.0f, hint), 0) << "the knee bends the way it is told";
    }
}

TEST(MechLegs, AFootOutOfReachIsReachedFor) {
    // The mark is 9 away but the leg is only 2 + 2 long, so it should end up straight, with the
    // ankle at 4 below the hip.
    const Content::LegPose pose = Content::SolveLeg(kZero, {0, -9, 0}, 2, 2, kForward);
    EXPECT_THAT(AnkleOf(kZero, pose, 2, 2), IsNear(Vec3(0, -4, 0), 0.01f));
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

using Content::MechKind;

class MechStrides : public SceneTest, public ::testing::WithParamInterface<MechKind> {};

/// A foot on the ground stays where it is while the root motion carries the body on, through every clip that moves.
TEST_P(MechStrides, PlantedFeetDoNotSlide) {
    constexpr float kOnTheGround = 0.005f, kSlip = 0.03f;  // Metres.
    constexpr int kSamples = 120;
    const Content::MechStyle& style = Content::StyleOf(GetParam());
    Object& mech = Build([&style](Object& root) { Content::AddMechModel(root, style); });
    for (const Clip& clip : Content::MechClips(style)) {
        // Without a root path there is no travel to set the feet against.
        if (clip->RootPath.empty()) continue;
        for (int leg = 0; leg < style.LegCount; ++leg) {
            const Object& ankle = *FindAnimated(mech, Content::MechJointPath(leg, "Foot"));
            std::optional<Vec3> planted;
            for (int i = 0; i <= kSamples; ++i) {
                const float phase = static_cast<float>(i) / kSamples;
                clip->ApplyTo(mech, phase);
                // Motion is taken from phase 0 each time, not from the last sample, so that ankle
                // positions from different phases can be compared directly.
                const RootMotion moved = clip->RootMotionBetween(0, phase);
                const Vec3 world = Yaw(moved.Yaw) * ankle.Position() + moved.Offset;
                const bool down = ankle.Position().y - style.Legs()[leg].Foot.y < kOnTheGround;
                if (down && planted) {
                    EXPECT_LT(Distance(world, *planted), kSlip) << clip->Name << " leg " << leg << " at " << phase;
                }
                // The first position of a contact is kept until the foot lifts, so slow drift adds
                // up: 0.001 m a sample fails after about 30 samples, though no single step is near
                // the limit.
                planted = down ? std::optional(planted.value_or(world)) : std::nullopt;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, MechStrides, ::testing::Values(MechKind::Bigfoot, MechKind::Spider));

}  // namespace
}  // namespace Testing
