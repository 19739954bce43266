#pragma once

#include <chrono>

namespace Engine {

/// Holds a loop to 60 rounds a second, whatever the display's rate: some damage and easing is per frame.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one.
    float WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace Engine
