/*
 * Runs groups of tests one after another and turns the mean of their scores into a quality level.
 * Init starts the first group unless memory is too small; each test reports to EndTest, which
 * waits for the rest of its group, moves on to the next one or ends the run. Conclude sets the
 * quality and then loads the main menu or shows the result panel. The progress bar follows its own
 * countdown, not the reports.
 */
#include "game/core/benchmark/performance_detecting.h"

#include "engine/device/device.h"
#include "engine/serial/enum_names.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/immediate.h"
#include "engine/ui/text.h"
#include "game/core/benchmark/performance_test.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/profile/base_profile.h"
#include "game/core/quality/quality_manager.h"

namespace Game {
namespace {

std::string DetectedKey() { return EnumName(SystemSettingsList::PerformanceDetected); }

// The tests of a group run side by side, so it lasts as long as its slowest: times of 1, 3 and 2
// seconds count as 3, not 6.
float LengthOf(const PerformanceDetecting::TestGroup& group) {
    float longest = 0;
    for (const Ref<PerformanceTest>& test : group.PerformanceTests) longest = std::max(longest, test->DetectingTime);
    return longest;
}

}  // namespace

bool PerformanceDetecting::IsDetected() { return BaseProfile::ResolveValue(DetectedKey(), false); }

void PerformanceDetecting::MarkDetected() { BaseProfile::StoreValue(true, DetectedKey()); }

bool PerformanceDetecting::MinimumRequirements() const { return Device::MemoryMegabytes() < MinRam; }

void PerformanceDetecting::Init() {
    startTesting = true;
    Test->Value = std::to_string(Device::MemoryMegabytes());
    if (MinimumRequirements()) return Conclude(0);

    index = 0;
    detectingTime = 0;
    for (const TestGroup& group : TestGroups) detectingTime += LengthOf(group);
    ProgressBar->SetMaxValue(detectingTime);
    StartTestGrop();
}

void PerformanceDetecting::StartTestGrop() {
    // Before the first score the mean is NaN and the comparison false, so the first group gets to
    // start.
    if (index >= std::ssize(TestGroups) || CalcResult() < ResultToMidQuality) return Conclude(CalcResult());
    for (const Ref<PerformanceTest>& test : TestGroups[index].PerformanceTests) {
        test->Init();
        // Added after Init, so a test must report from a later step; a report from within Init
        // would be missed.
        test->EndTestingEvent.Add(this, &PerformanceDetecting::EndTest);
    }
}

void PerformanceDetecting::EndTest(float result, PerformanceTest& test) {
    // A run cut short can leave tests of the group still measuring, and their late reports must
    // not conclude it again.
    if (testEnd) return;
    if (!test.IsNotReturnResults) testResults[test] = result;
    const auto hasEnded = [](const Ref<PerformanceTest>& other) { return other->IsEnd; };
    // A low mean ends the group early: StartTestGrop then sees the same mean and concludes. Only a
    // report leads here, so each group needs at least one test.
    if (std::ranges::all_of(TestGroups[index].PerformanceTests, hasEnded) || CalcResult() < ResultToMidQuality) {
        ++index;
        StartTestGrop();
    }
}

float PerformanceDetecting::CalcResult() const {
    if (testResults.empty()) return std::numeric_limits<float>::quiet_NaN();
    float sum = 0;
    for (const auto& [test, score] : testResults) sum += score;
    return sum / testResults.size();
}

void PerformanceDetecting::Conclude(float res) {
    testEnd = true;
    // Makes the next physics step fill the bar and hide it, even if the tests had time left.
    detectingTime = 0;
    // The comparisons are strict: by default 80 gives High and exactly 50 gives Low. NaN passes
    // none of them, so a run without counted scores ends at Low with the panel. A mean of 30 is
    // also Low but still plays on.
    const QualityLvls level = res > ResultToUltraQuality  ? QualityLvls::Ultra
                              : res > ResultToHighQuality ? QualityLvls::High
                              : res > ResultToMidQuality  ? QualityLvls::Mid
                                                          : QualityLvls::Low;
    QualityManager::ChangeQuality(level, false);
    if (res > ResultToLowQuality) {
        PlayAnyway();
    } else {
        ResultPanel->SetActive(true);
    }
}

void PerformanceDetecting::PlayAnyway() {
    ResultPanel->SetActive(false);
    MarkDetected();
    MainMenuLoader->Load();
}

void PerformanceDetecting::PlayBonusGame() {
    ResultPanel->SetActive(false);
    BonusGameLoader->Load();
}

void PerformanceDetecting::OnPhysicsStep() {
    if (!startTesting) return;
    detectingTime -= Time::Delta();
    const float done = detectingTime > 0 ? 1 - detectingTime / ProgressBar->MaxValue() : 1;
    ProgressBar->SetValue(ProgressBar->MaxValue() * done);
    ProgressText->Value = fmt::format("{}%", static_cast<int>(done * 100));
    if (detectingTime <= 0) ProgressBar->Host().SetActive(false);
}

void PerformanceDetecting::OnImmediateInterface() {
    if (!IsDebug) return;
    constexpr Rect kBox{15, 60, 500, 200};
    constexpr float kFontSize = 60;
    constexpr float kShadow = 2;
    Ui::Immediate::Box(kBox, {}, Colors::Grey);
    float y = kBox.y;
    for (const std::string& line : {fmt::format("Result: {:.1f}", CalcResult()),
                                    fmt::format("Test ended: {}", testResults.size()), "RAM: " + Test->Value}) {
        Ui::Immediate::Label({kBox.x + kShadow, y + kShadow, kBox.width, kFontSize}, line, kFontSize + kShadow,
                             Colors::Black);
        Ui::Immediate::Label({kBox.x, y, kBox.width, kFontSize}, line, kFontSize);
        y += kFontSize;
    }
}

}  // namespace Game
