#pragma once

#include "game/camera/config/param.h"

namespace Game {

class Config;
class GUIUtils;

/// A window in which a developer tunes a camera's sets while playing.
class ConfigEditor {
public:
    void GUIWindow(Config& config);

private:
    void EditTransitions(GUIUtils& rows, Config& config);

    Vec2 scrolling;
    float contentHeight = 0;  ///< Pixels, as of the last pass.
    bool showTransitions = false;
};

}  // namespace Game
