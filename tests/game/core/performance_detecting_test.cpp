/*
 * Checks how benchmark scores turn into a quality level, how two real tests score, and which
 * limits QualityManager gives after changes or from damaged storage. For the choice of level,
 * PerformanceDetecting runs scripted tests that report a preset score, and the outcome is read
 * from its result panel and from QualityManager's static state.
 */
#include "game/core/benchmark/performance_detecting.h"

#include "engine/storage/storage.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/core/benchmark/performance_test.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/quality/quality_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

// Reports the Result it was given once DetectingTime has passed and measures nothing, so the level
// can be tested with exact scores.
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
        // Allows one second per scripted test and half a second to finish, so two scores get 2.5
        // seconds.
        RunSeconds(scores.size() + 0.5f);
        return *root.Get<PerformanceDetecting>();
    }
};

TEST_F(Benchmark, TheMeanScoreChoosesTheLevel) {
    constexpr int kAskThePlayer = 0;
    // A negative score is left out of the mean: {-1, 96} gives 9 like 96 alone, and {-1} has
    // nothing to go by. The mean is not the whole rule, though: {49, 100} averages 74.5, more than
    // the 70 that earns 7, yet the 49 holds it down to 6.
    const std::pair<std::vector<float>, int> cases[] = {
        {{20}, kAskThePlayer}, {{-1}, kAskThePlayer}, {{96}, 9},      {{95}, 8}, {{70}, 7}, {{50}, 6},
        {{-1, 96}, 9},         {{50, 100}, 8},        {{49, 100}, 6},
    };
    for (const auto& [scores, level] : cases) {
        SCOPED_TRACE(::testing::PrintToString(scores));
        EXPECT_EQ(Run(scores).ResultPanel->IsActive(), level == kAskThePlayer);
        EXPECT_EQ(PerformanceDetecting::IsDetected(), level != kAskThePlayer);
        // Where the player is asked, the manager still reads 6, hence the lower bound.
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
    // An empty template cannot be instantiated, so the three attempts fail and cost ten points
    // each: 100 falls to 70.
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
    // Set by hand to 12 and capped at 10, the vehicle count reads 3 after two changes of level, so
    // it does not outlive them.
    EXPECT_EQ(QualityManager::CountVehicles(), 3);
}

TEST_F(Benchmark, SavedSettingsOfTheWrongKindOrOutOfRangeStillGiveALevelAndLimits) {
    // Each text is stored as the level and as both counts. Unreadable text and a number too large
    // for an int give a count of 5, while readable integers are held between 3 and 10: -7 becomes
    // 3 and 2147483647 becomes 10. A level that is too high falls to Low, not to the top one.
    const std::tuple<const char*, QualityLvls, int> kStored[] = {
        {"[1,2,3]", QualityLvls::Low, 5},
        {"\x01 garbage", QualityLvls::Low, 5},
        {R"({"$content":1e300,"$type":"System.Double"})", QualityLvls::Low, 5},
        {R"({"$content":-7,"$type":"System.Int32"})", QualityLvls::Low, 3},
        {R"({"$content":0,"$type":"System.Int32"})", QualityLvls::Low, 3},
        {R"({"$content":9,"$type":"System.Int32"})", QualityLvls::Ultra, 9},
        {R"({"$content":2147483647,"$type":"System.Int32"})", QualityLvls::Low, 10},
    };
    for (const auto& [text, lvl, count] : kStored) {
        for (const char* key : {"v1_3_QualityLevel", "v1_3_MaxCountVehicles", "v1_3_MaxCountPedestrians"}) {
            Storage::SetText(key, text);
        }
        EXPECT_EQ(QualityManager::QualityLvl(), lvl) << text;
        // A crowd of none would divide by zero, and one of millions would never stop spawning.
        EXPECT_EQ(QualityManager::CountVehicles(), count) << text;
        EXPECT_EQ(QualityManager::CountPedestrians(), count) << text;
    }
}

}  // namespace
}  // namespace Testing
