#pragma once

#include "engine/input/key.h"
#include "game/game.h"

// For trying out deaths and switches of the hero.

namespace Game {

class PlayerKiller : public Component {
public:
    Ref<Object> KillButton;  ///< Shown only in a debug run.
    Key KillKey = Key::KeypadMinus;

    void KillPlayer();

private:
    void OnStart() override;
    void OnFrame() override;
};

class PlayerSwitchTest : public Component {
public:
    Template NewPlayerPref;

    void StartTest();
    void StopTest();
};

}  // namespace Game
