#pragma once

#include <cstdint>

namespace Engine {

/// The state behind `Time`. Doubles, so that hours of play lose no precision.
struct Clock {
    void BeginFrame(float realSeconds);
    /// Real time goes on, the game's stands still.
    void BeginSuspendedFrame(float realSeconds);
    /// Enters the next physics step if one is due.
    bool BeginStep();
    void EndStep() { InStep = false; }

    double Now() const { return InStep ? StepTime : FrameTime; }
    /// Whether a wait for that moment of scaled time is over. None ends in a paused frame.
    bool HasReached(double time) const;

    double FrameTime = 0;
    double StepTime = 0;
    double RealTime = 0;
    double SceneLoadTime = 0;
    float Delta = 0;
    float RealDelta = 0;
    float Scale = 1;
    std::int64_t Frames = 0;
    std::int64_t Steps = 0;
    bool InStep = false;
};

inline Clock theClock;

}  // namespace Engine
