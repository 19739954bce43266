#include "game/core/benchmark/performance_detecting.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/core/benchmark/performance_test.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/quality/quality_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

struct ScriptedTest : PerformanceTest {
    void Init() override { CallAfter(DetectingTime, &ScriptedTest::EndTesting); }
    void EndTesting() override { CallEndTestingEvent(Result, *this); }
};

class Benchmark : public SceneTest {
protected:
    /// Each score is a group of its own; a negative one does not count.
    PerformanceDetecting& Run(std::vector<float> scores) {
        Object& root = Build([scores](Object& object) {
            PerformanceDetecting& benchmark = object.Add<PerformanceDetecting>();
            benchmark.ResultPanel = object.AddChild("Panel");
            benchmark.ResultPanel->SetActive(false);
            benchmark.ProgressBar = object.AddChild("Bar").Add<Ui::Slider>();
            benchmark.ProgressText = benchmark.Test = object.AddChild("Text").Add<Ui::Text>();
            benchmark.MainMenuLoader = object.Add<LoadSceneController>();
            benchmark.MainMenuLoader->Delay = 100;
            for (const float score : scores) {
                ScriptedTest& test = object.Add<ScriptedTest>();
                test.Result = score;
                test.IsNotReturnResults = score < 0;
                benchmark.TestGroups.push_back({"", {test}});
            }
        });
        RunSeconds(scores.size() + 0.5f);
        return *root.Get<PerformanceDetecting>();
    }
};

TEST_F(Benchmark, TheMeanScoreChoosesTheLevel) {
    constexpr int kAskThePlayer = 0;
    const std::pair<std::vector<float>, int> cases[] = {
        {{20}, kAskThePlayer}, {{-1}, kAskThePlayer}, {{96}, 9},      {{95}, 8}, {{70}, 7}, {{50}, 6},
        {{-1, 96}, 9},         {{50, 100}, 8},        {{49, 100}, 6},
    };
    for (const auto& [scores, level] : cases) {
        SCOPED_TRACE(::testing::PrintToString(scores));
        EXPECT_EQ(Run(scores).ResultPanel->IsActive(), level == kAskThePlayer);
        EXPECT_EQ(PerformanceDetecting::IsDetected(), level != kAskThePlayer);
        EXPECT_EQ(QualityManager::QualityLevel(), std::max(level, 6));
    }
}

TEST_F(Benchmark, HalfTheFrameRateScoresFifty) {
    FpsTest& test = Spawn<FpsTest>();
    test.DetectingTime = 4;
    test.Init();
    while (!test.IsEnd) app->Tick(1.0f / 29);
    EXPECT_NEAR(test.Result, 50, 1);
}

TEST_F(Benchmark, FailedCreationsCostPointsButTheTestEnds) {
    InstantiateTest& test = Spawn<InstantiateTest>();
    test.Result = 100;
    test.InstantiateObjects = {Template{}};
    test.InstantiatePoints = {test.Host()};
    test.InstantiateObjectsCount = 3;
    test.Init();
    RunSeconds(1);
    EXPECT_TRUE(test.IsEnd);
    EXPECT_EQ(test.Result, 70);
}

TEST_F(Benchmark, LowTrafficLimitsOutlastTheLowLevel) {
    QualityManager::ChangeQuality(8, false);
    QualityManager::SetCountVehicles(12);
    EXPECT_EQ(QualityManager::CountVehicles(), 10);
    EXPECT_EQ(QualityManager::CountPedestrians(), 5);
    QualityManager::ChangeQuality(10, false);
    EXPECT_EQ(QualityManager::FarClipPlane(), 200);
    QualityManager::ChangeQuality(QualityLvls::Mid, false);
    EXPECT_EQ(QualityManager::CountVehicles(), 3);
}

}  // namespace
}  // namespace Testing
