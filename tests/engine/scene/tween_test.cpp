/*
 * Moves, turns and shakes one crate with tweens and checks where it stands after a given time. The
 * crate is the state that tweens and their completions share, so a tween left running would
 * disturb whatever follows it.
 */
#include "engine/scene/tween.h"

#include "support/scene_test.h"

namespace Testing {
namespace {

class TweenTest : public SceneTest {
protected:
    Object& crate = Object::Create("Crate");
};

TEST_F(TweenTest, EasesLoopsAndEndsExactly) {
    struct Case {
        Ease Easing;
        Loop Kind;
        int Passes;
        float After, Value;
    };
    constexpr Case kCases[] = {
        {Ease::InQuad, Loop::Restart, 1, 0.5f, 2.5f},      {Ease::OutQuad, Loop::Restart, 1, 0.5f, 7.5f},
        {Ease::InOutQuad, Loop::Restart, 1, 0.75f, 8.75f}, {Ease::Shake, Loop::Restart, Tween::kForever, 2.75f, -10},
        {Ease::Linear, Loop::PingPong, 2, 1.25f, 7.5f},    {Ease::Linear, Loop::PingPong, 2, 3, 0},
        {Ease::Linear, Loop::Restart, 2, 3, 10},
    };
    for (const Case& test : kCases) {
        Tweens::MoveY(crate, 10, 1).WithEase(test.Easing).Looping(test.Kind, test.Passes);
        RunSeconds(test.After);
        // InOutQuad at 0.75 gives 1 - 2 * 0.25 * 0.25 = 0.875, hence 8.75. PingPong at 1.25 is a
        // quarter of the way back, hence 7.5; past its two passes it rests at 0.
        EXPECT_NEAR(crate.Position().y, test.Value, 1e-3f) << "case " << &test - kCases;
        // The endless shake would otherwise carry on into the next case.
        Tweens::CancelAll(crate);
        crate.SetPosition(kZero);
    }
}

TEST_F(TweenTest, ACompletionMayStartTheNextAndAPauseStallsBoth) {
    int completions = 0;
    // Shorter than a frame, and the move it starts takes no time, yet neither may advance while
    // the scale is 0.
    Tweens::Rotate(crate, Yaw(150), 0.0003f).Then(crate, [&] {
        Tweens::Move(crate, kUp, 0).Then(crate, [&] { ++completions; });
    });
    Time::SetScale(0);
    RunFrames(3);
    EXPECT_EQ(Angle(crate.Rotation(), kNoRotation), 0);
    Time::SetScale(1);
    RunFrames(5);
    EXPECT_EQ(Angle(crate.Rotation(), Yaw(150)), 0);
    EXPECT_EQ(crate.Position(), kUp);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ARetargetedShakeDiesOutWhereItBeganAndEndsWithItsObject) {
    crate.SetRotation(Yaw(40));
    const Ref<Tween> shake = Tweens::Turn(crate, kRight, 12, 0.4f).WithEase(Ease::Shake).Looping(Loop::Restart);
    shake->Then({}, [] { ADD_FAILURE() << "A tween that was cut short completed"; });
    Tweens::Value(crate, 12, 0, 1.6f, [shake](float degrees) { shake->Retarget(degrees); });
    RunSeconds(0.1f);
    // A quarter of the 0.4 s pass is the crest of the shake, its strength by now a little under
    // 12.
    EXPECT_NEAR(crate.EulerAngles().x, 11.4f, 0.2f);
    RunSeconds(2);
    EXPECT_EQ(Angle(crate.Rotation(), Yaw(40)), 0);

    crate.Destroy();
    RunFrames(2);
    EXPECT_FALSE(shake);
}

}  // namespace
}  // namespace Testing
