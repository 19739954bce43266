#pragma once

#include <deque>

#include "game/game.h"

namespace Game {

/// One measurement of the first-run benchmark.
class PerformanceTest : public Component {
public:
    using CalcOfResults = Event<float, PerformanceTest&>;

    bool IsEnd = false;
    bool IsNotReturnResults = false;  ///< It runs, but its score does not count.
    float DetectingTime = 1;          ///< Seconds.
    float Result = 0;                 ///< Nominally 0 to 100.
    CalcOfResults EndTestingEvent;

    /// Starts measuring.
    virtual void Init() = 0;
    virtual float GetResult() const { return Result; }
    /// Finishes and reports.
    virtual void EndTesting() = 0;

    void CallEndTestingEvent(float result, PerformanceTest& test) {
        IsEnd = true;
        EndTestingEvent(result, test);
    }
};

class FpsTest : public PerformanceTest {
public:
    float MaxFps = 58;  ///< Scores 100.

    void Init() override;
    void EndTesting() override;
    /// Counts this frame.
    void ChangeFps();

private:
    void OnFrame() override;

    float timer = 0;
    float sumFps = 0;
    float fpsCounter = 0;
    float absFps = 0;
    bool isInit = false;
};

/// Creates objects for its whole time. It keeps the `Result` it was given, less a penalty for each failure.
class InstantiateTest : public PerformanceTest {
public:
    std::vector<Template> InstantiateObjects;
    std::vector<Ref<Object>> InstantiatePoints;
    float MaxObjectOnScene = 50;
    float InstantiateObjectsCount = 100;

    void Init() override;
    void EndTesting() override;

private:
    void OnPhysicsStep() override;
    void CreateOne();

    bool isInit = false;
    float timer = 0;
    std::deque<Ref<Object>> ObjectsInScene;
    float Counter = 1;  ///< Creations a step.
    int count = 0;
};

/// Times text processing in every physics step.
class CPUTest : public PerformanceTest {
public:
    static constexpr float point = 0.27f;

    float count = 100;  ///< Times `point`: the passes of a step.

    void Init() override;
    void EndTesting() override;

private:
    void OnPhysicsStep() override;

    double absLeadTime = 0;  ///< Mean milliseconds a step.
    bool isInit = false;
    float timer = 0;
    std::vector<double> results;
};

namespace Variants {
std::vector<std::string> variantsCopy();
}

}  // namespace Game
