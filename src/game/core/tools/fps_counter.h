#pragma once

#include "game/game.h"

namespace Game {

/// Shows the frame rate in the text on its object.
class FPSCounter : public Component {
public:
    float fpsMeasurePeriod = 0.5f;  ///< Real seconds.
    std::string display = "{0} FPS";

private:
    void OnStart() override { fpsNextPeriod = Time::RealNow() + fpsMeasurePeriod; }
    void OnFrame() override;

    int fpsAccumulator = 0;
    float fpsNextPeriod = 0;
};

}  // namespace Game
