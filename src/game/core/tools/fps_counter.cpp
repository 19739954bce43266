/*
 * Counts frames over a period of real time and shows the count divided by its length: 30 frames in
 * 0.5 seconds read as 60.
 */
#include "game/core/tools/fps_counter.h"

#include "engine/ui/text.h"

namespace Game {

void FPSCounter::OnFrame() {
    ++fpsAccumulator;
    if (Time::RealNow() <= fpsNextPeriod) return;
    const int currentFps = static_cast<int>(std::exchange(fpsAccumulator, 0) / fpsMeasurePeriod);
    fpsNextPeriod += fpsMeasurePeriod;
    Get<Ui::Text>()->Value = fmt::format(fmt::runtime(display), currentFps);
}

}  // namespace Game
