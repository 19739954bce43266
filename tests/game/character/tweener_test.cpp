/*
 * Checks that the shared runner steps its tweens until their time is used up, calls back once and
 * lets go of them. The test keeps its own pointers, so it can still count the steps after the
 * runner has dropped them.
 */
#include "game/character/locomotion/tweener.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

/// Counts its time down by one each step.
struct Countdown : Tweener::Tween {
    void Step() override {
        --Time;
        ++steps;
    }
    int steps = 0;
};

class Tweens : public SceneTest {};

TEST_F(Tweens, EachRunsUntilItsTimeIsDownToItsTimeoutThenCallsBackOnceAndIsDropped) {
    Tweener& runner = *Tweener::Instance();
    EXPECT_EQ(Tweener::Instance(), Ref(&runner));
    EXPECT_EQ(runner.Host().Name(), "Tweener");

    int finished = 0;
    const auto shortOne = std::make_shared<Countdown>(), longOne = std::make_shared<Countdown>();
    shortOne->Time = 2;
    shortOne->callback = [&] { ++finished; };
    longOne->Time = 5;
    runner.Add(shortOne);
    runner.Add(longOne);

    RunSteps(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(runner.Running(), 1u);
    // The longer tween needs only three more steps. The remaining seven would expose extra steps
    // or a second callback.
    RunSteps(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(runner.Running(), 0u);
    EXPECT_EQ(shortOne->steps, 2);
    EXPECT_EQ(longOne->steps, 5);
}

}  // namespace
}  // namespace Testing
