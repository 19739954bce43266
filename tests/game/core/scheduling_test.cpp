/*
 * Checks when deferred work runs and which instance of a manager answers. The first test steps a
 * periodic call by hand, the second queues actions from another thread and lets frames run them,
 * and the last two look managers up through Instance() as scenes and rivals come and go.
 */
#include <thread>

#include "game/core/main_thread_executer.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/slow_update_proc.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using ::testing::ElementsAre;

using SlowUpdates = SceneTest;
using MainThreadQueue = SceneTest;
using Singletons = SceneTest;

TEST_F(SlowUpdates, CarryTheOvershootAndTakeANewPeriodAtTheNextRun) {
    int step = 0;
    std::vector<int> runs;
    SlowUpdateProc proc([&] { runs.push_back(step); }, 0.045f);
    RunSteps();
    for (; step < 12; ++step) {
        if (step == 6) proc.SetUpdateTime(0.081f);
        proc.ProceedOnFixedUpdate();
    }
    // With steps of 0.02 seconds, the run at step 3 comes at 0.06 and carries 0.015 over, so the
    // next needs two steps instead of three. The period set at step 6 does not delay the run at
    // step 7; it shapes the gap of four after it.
    EXPECT_THAT(runs, ElementsAre(0, 3, 5, 7, 11));
}

TEST_F(MainThreadQueue, RunsFiveActionsAFrameInOrderAndSurvivesAFailure) {
    MainThreadExecuter& executer = Spawn<MainThreadExecuter>();
    std::string ran;
    std::thread([&] {
        for (const char name : std::string("abcdefg!hi")) {
            executer.Run([&ran, name] { name == '!' ? throw std::runtime_error("broken") : ran += name; });
        }
    }).join();

    // The failing action ends its frame's batch: "h" and "i" would still fit among the five, but
    // wait for the third frame.
    for (const auto* expected : {"abcde", "abcdefg", "abcdefghi"}) {
        RunFrames();
        EXPECT_EQ(ran, expected);
    }
    EXPECT_EQ(log.TakeErrors("broken"), 1);
}

TEST_F(Singletons, ThatLastTheRunOutliveTheirSceneAndTheirRivals) {
    const Ref<MainThreadExecuter> first = Spawn<MainThreadExecuter>();
    Scenes::Define("Next", [](Scene& scene) { scene.Add("Rival").Add<MainThreadExecuter>(); });
    Scenes::Load("Next");
    RunFrames(2);
    EXPECT_THAT(Scenes::FindAll<MainThreadExecuter>(), ElementsAre(first));
    EXPECT_EQ(MainThreadExecuter::Instance(), first);
    Restart();
    EXPECT_FALSE(MainThreadExecuter::Instance());
}

TEST_F(Singletons, AreSearchedForAndNameThemselvesWhenMissing) {
    EXPECT_THAT(PoolManager::Instance,
                ::testing::ThrowsMessage<std::exception>(::testing::StrEq("PoolManager is not initialized")));
    EXPECT_FALSE(PoolManager::InstanceIfAny());
    const Ref<PoolManager> pools = Spawn<PoolManager>();
    EXPECT_EQ(PoolManager::Instance(), pools);
}

}  // namespace
}  // namespace Testing
