/*
 * Plays camera effects on a rig whose mode leaves the eye alone, and measures how far they move or
 * turn it. An effect has to take back its own offset, since nothing else would put the eye right
 * again. Peak runs the frames and samples a measure after each, so a test can check both the
 * height of a disturbance and what is left when it ends. The spring is tested by itself, without a
 * scene.
 */
#include "camera_stage.h"
#include "game/camera/effects/spring_effects.h"
#include "game/camera/effects/turning_effects.h"
#include "game/camera/modes/still_camera_modes.h"

namespace Testing {
namespace {

/// The mode never places the camera, so whatever an effect leaves behind stays to be seen.
class CameraEffectsTest : public CameraStage {
protected:
    void SetUp() override {
        Stage<EmptyCameraMode, EmptyConfig>();
        rest = eye->Position();
    }
    float Turned() const { return Angle(eye->Forward(), kForward); }
    float Peak(float seconds, const std::function<float()>& measure) {
        // A measure that stays negative gives 0, so callers choose the sign that makes the
        // expected movement positive.
        float peak = 0;
        for (float time = 0; time < seconds; time += Time::kNominalFrame) {
            RunFrames();
            peak = std::max(peak, measure());
        }
        return peak;
    }

    Vec3 rest;
};

TEST_F(CameraEffectsTest, EachUntunedEffectDisturbsTheViewAndLeavesNoTrace) {
    using enum CameraEffects::Type;
    const auto disturbance = [this] { return Distance(eye->Position(), rest) + Distance(eye->Forward(), kForward); };
    // The loop below asks for the effect again by its type, and relies on getting this same one
    // with its angle still set.
    effects->Create<Game::FireKick>().KickAngle = 5;
    for (const auto type : {Explosion, Stomp, Earthquake, Yes, No, FireKick, SprintShake}) {
        SCOPED_TRACE(static_cast<int>(type));
        effects->Create(type)->Play();
        // The 1.1 s must outlast the effect, because the next lines expect it to have stopped and
        // the view to be back at rest.
        EXPECT_GT(Peak(1.1f, disturbance), 2e-4f);
        EXPECT_FALSE(effects->Create(type)->Playing);
        EXPECT_LT(disturbance(), 1e-4f);
    }
}

TEST_F(CameraEffectsTest, LoopingShakesAddUpWithoutDriftingUntilStopped) {
    for (ShakeEffect* shake :
         std::initializer_list<ShakeEffect*>{&effects->Create<SprintShake>(), &effects->Create<Earthquake>()}) {
        shake->Loop = true;
        shake->Speed = 300;
        shake->Play();
    }
    RunSeconds(20);
    // An error left by each frame would add up over the 20 s before this and push the turn past 2
    // degrees.
    EXPECT_THAT(Peak(2, [this] { return Turned(); }), testing::AllOf(testing::Gt(0.1f), testing::Lt(2)));
    effects->StopAll();
    RunFrames();
    EXPECT_LT(Turned(), 0.05f);
}

TEST_F(CameraEffectsTest, TheDipIsLimitedByTheImpactAndStandsStillInAPause) {
    auto& fall = effects->Create<Fall>();
    // Without fades the dip reaches its full depth, which the exact limits below depend on.
    fall.FadeIn = fall.FadeOut = 0;
    fall.Force = 30;
    // An impact of 3 allows a dip of 0.6, a fifth of it. At that rate 40 would allow 8, yet the
    // dip ends at 2, so there the impact is no longer what limits it.
    for (const auto& [impact, deepest] : {std::pair{3.0f, 0.6f}, {40, 2}}) {
        fall.ImpactVelocity = impact;
        fall.Play();
        EXPECT_NEAR(Peak(1.1f, [this] { return rest.y - eye->Position().y; }), deepest, 1e-3f);
    }

    fall.Play();
    RunFrames(3);
    Time::SetScale(0);
    const Vec3 paused = eye->Position();
    RunFrames(30);
    EXPECT_EQ(eye->Position(), paused);
}

TEST_F(CameraEffectsTest, RecoilKicksUpAndSettlesEvenWhenTheKickFillsItsWholeLength) {
    auto& kick = effects->Create<FireKick>();
    kick.KickAngle = 6;
    // A kick time of 5 is longer than the 1.1 s watched, yet the view must both reach 6 degrees
    // and come back within them.
    for (const float kickTime : {0.2f, 5.0f}) {
        kick.KickTime = kickTime;
        kick.Play();
        EXPECT_NEAR(Peak(1.1f, [this] { return -Pitch(); }), 6, 0.05f);
        EXPECT_NEAR(Pitch(), 0, 0.01f);
    }
}

TEST(CameraSpring, SettlesAtAnyFrameRateAndNeedsNoMass) {
    // The cases cover an ordinary spring, a light one stepped by the longest frame, and a mass of
    // 0, which must not upset the result through a division.
    for (const auto& [mass, frame] : {std::pair{1.0f, 0.01f}, {0.4f, Time::kLongestFrame}, {0, 0.01f}}) {
        Spring spring;
        spring.Setup({.Mass = mass, .Distance = 1});
        for (int i = 0; i < 300; ++i) spring.Calculate(frame);
        EXPECT_NEAR(spring.Calculate(frame), 0, 1e-3f) << mass;
    }
}

}  // namespace
}  // namespace Testing
