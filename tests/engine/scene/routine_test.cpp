/*
 * Drives coroutines and delayed calls on a spawned worker and judges them by one number, its
 * count. Plain counts add 1 and Tock adds 100, so a total shows which of them ran. A started
 * routine runs at once up to its first wait; the tests then advance frames, seconds or physics
 * steps to resume it.
 */
#include "support/scene_test.h"

namespace Testing {
namespace {

struct Worker : Component {
    template <class Wait>
    Routine CountAfter(Wait wait) {
        co_await wait;
        ++Count;
    }
    // The wait comes first, so an odd value throws a frame later, when StartRoutine has long
    // returned.
    RoutineOf<int> Halve(int value) {
        co_await NextFrame{};
        if (value % 2 != 0) throw std::runtime_error("odd");
        co_return value / 2;
    }
    Routine HalveForEver(int value) {
        for (;;) {
            value = co_await Halve(value);
            Count = value;
        }
    }
    Routine Descend(int depth) {
        ++Count;
        if (depth > 0) co_await Descend(depth - 1);
        co_await Seconds{100};
    }
    Routine Restart() {
        co_await NextFrame{};
        ++Count;
        // The new routine runs to its own NextFrame and this one ends, so one is waiting at a time
        // and each frame adds 1.
        StartRoutine(Restart());
    }
    Routine Quit(std::function<void()> how) {
        const std::string owned(100, 'x');
        how();
        ++Count;
        co_await NextFrame{};
        // Reached only if the routine outlives how(); it would show as an extra 100.
        Count += static_cast<int>(owned.size());
    }
    void Tick() { ++Count; }
    void Tock() { Count += 100; }

    int Count = 0;
};

using RoutineTest = SceneTest;

TEST_F(RoutineTest, OnlyScaledWaitsStallWhilePaused) {
    Worker& worker = Spawn<Worker>();
    worker.SetEnabled(false);
    Time::SetScale(0);
    const RoutineHandle scaled = worker.StartRoutine(worker.CountAfter(Seconds{0.5f}));
    worker.StartRoutine(worker.CountAfter(scaled));
    worker.StartRoutine(worker.CountAfter(NextPhysicsStep{}));
    worker.CallAfter(0, &Worker::Tock);
    worker.StartRoutine(worker.CountAfter(RealSeconds{0.5f}));
    worker.StartRoutine(worker.CountAfter(NextFrame{}));
    worker.StartRoutine(worker.CountAfter(EndOfFrame{}));
    RunSeconds(1);
    // The real-time, next-frame and end-of-frame waits have added 1 each, though the worker is
    // disabled.
    EXPECT_EQ(worker.Count, 3);

    Time::SetScale(1);
    RunFrames(29);
    // The physics step adds 1 and Tock 100. Frame 30 completes the half second, and the routine
    // waiting on that handle follows in the same frame: 104 + 2.
    EXPECT_EQ(worker.Count, 104);
    RunFrames();
    EXPECT_EQ(worker.Count, 106);
}

TEST_F(RoutineTest, ResultsAndFailuresOfNestedRoutinesReachTheCaller) {
    Worker& worker = Spawn<Worker>();
    // 20 gives 10, then 5; halving 5 throws through the co_await and ends the outer loop.
    const RoutineHandle routine = worker.StartRoutine(worker.HalveForEver(20));
    RunFrames(5);
    EXPECT_EQ(worker.Count, 5);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(log.TakeErrors("odd"), 1);
}

TEST_F(RoutineTest, ARoutineThatEndsItselfFinishesItsSlice) {
    Worker& worker = Spawn<Worker>();
    worker.StartRoutine(worker.Quit([&] { worker.StopAllRoutines(); }));
    worker.StartRoutine(worker.Quit([&] { worker.Host().SetActive(false); }));
    worker.Host().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(worker.Count, 2);

    const RoutineHandle last = worker.StartRoutine(worker.Quit([&] { worker.Host().Destroy(); }));
    RunFrames(2);
    EXPECT_FALSE(last.IsRunning());
}

TEST_F(RoutineTest, DepthCostsNoStackAndQuittingEndsWhatStillWaits) {
    Worker& worker = Spawn<Worker>();
    worker.StartRoutine(worker.Descend(199'999));
    worker.StartRoutine(worker.Restart());
    RunFrames(1000);
    // Descend counts 200'000 levels before its first wait, and Restart adds 1 in each of 1000
    // frames.
    EXPECT_EQ(worker.Count, 201'000);
    // The fixture's Restart, called while nested routines still wait out their 100 seconds.
    Restart();
}

TEST_F(RoutineTest, DelayedCallsStackCatchUpAndAreCancelledByFunction) {
    Worker& worker = Spawn<Worker>();
    worker.Host().SetActive(false);
    for (int i = 0; i < 3; ++i) worker.CallAfter(0.05f, &Worker::Tock);
    worker.CancelCalls(&Worker::Tock);
    EXPECT_FALSE(worker.HasPendingCalls(&Worker::Tock));
    for (int i = 0; i < 2; ++i) worker.CallAfter(0.05f, &Worker::Tock);
    worker.CallRepeating(0.001f, 0.005f, &Worker::Tick);
    RunSteps(5);
    // Two Tocks survive the cancelling. Ticks at 0.001, 0.006 and on to 0.096 make 20, several to
    // a step.
    EXPECT_EQ(worker.Count, 220);

    const Ref<Worker> alive = worker;
    worker.Host().Destroy(0.5f);
    RunSeconds(0.4f);
    EXPECT_TRUE(alive);
    RunSeconds(0.2f);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace Testing
