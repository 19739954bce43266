#pragma once

#include "engine/scene/scenes.h"
#include "game/game.h"

namespace Game {

/// Leaves the splash for the menu.
class SceneSwitch_Dravlock : public Component {
public:
    static constexpr int kMenuIndex = 1;

    int time = 2;  ///< Seconds.

private:
    void OnStart() override { CallAfter(static_cast<float>(time), &SceneSwitch_Dravlock::Switch); }
    void Switch() { Scenes::Load(kMenuIndex); }
};

}  // namespace Game
