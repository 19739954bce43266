#pragma once

#include <map>

#include "game/game.h"

namespace Engine::Ui {
class Slider;
class Text;
}  // namespace Engine::Ui

namespace Game {

class LoadSceneController;
class PerformanceTest;

/// The first-run benchmark: runs its groups of tests in turn and chooses a quality level from their mean score.
class PerformanceDetecting : public Component {
public:
    struct TestGroup {
        std::string Name;
        std::vector<Ref<PerformanceTest>> PerformanceTests;  ///< They run together.
    };

    /// Whether this device has been measured.
    static bool IsDetected();
    static void MarkDetected();

    float MinRam = 600;  ///< Megabytes.
    // A level needs a mean above its threshold. A mean below the one for Mid ends the run early.
    float ResultToUltraQuality = 95;
    float ResultToHighQuality = 70;
    float ResultToMidQuality = 50;
    float ResultToLowQuality = 20;

    std::vector<TestGroup> TestGroups;
    Ref<Object> ResultPanel;  ///< For a device that is too weak.
    Ref<LoadSceneController> MainMenuLoader;
    Ref<LoadSceneController> BonusGameLoader;
    Ref<Ui::Slider> ProgressBar;
    Ref<Ui::Text> ProgressText;
    Ref<Ui::Text> Test;  ///< Shows the memory size.
    bool IsDebug = false;

    void Init();
    /// True when the device falls short of them.
    bool MinimumRequirements() const;
    void StartTestGrop();
    void EndTest(float result, PerformanceTest& test);
    /// NaN before the first score, which is neither below nor above any threshold.
    float CalcResult() const;
    void Conclude(float res);
    void PlayAnyway();
    void PlayBonusGame();

private:
    void OnStart() override { Init(); }
    void OnPhysicsStep() override;
    void OnImmediateInterface() override;

    float detectingTime = 0;  ///< Seconds left on the bar.
    int index = 0;
    std::map<Ref<PerformanceTest>, float> testResults;
    bool testEnd = false;
    bool startTesting = false;
};

}  // namespace Game
