#pragma once

#include "game/game.h"

namespace Game {

class MenuPanelManager;

/// Sends a device that was never measured from the menu to the benchmark, by the scene controller on its object.
class PerformanceDetectingManager : public Component {
public:
    Ref<Game::MenuPanelManager> MenuPanelManager;

private:
    void OnStart() override;
};

}  // namespace Game
