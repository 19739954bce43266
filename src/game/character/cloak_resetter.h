#pragma once

#include "game/game.h"

namespace Engine {
class Cloth;
}

namespace Game {

/// Lets a cape start from its rest shape whenever its wearer reappears.
class CloakResetter : public Component {
public:
    bool DebugLog = false;
    Ref<Cloth> cloak;  ///< Its own unless set.
    int Frames = 1;    ///< For which the cloth stays off.

private:
    void OnEnable() override;
    void OnFrame() override;

    int framesToWait = 0;
    bool reseted = true;
};

}  // namespace Game
