#pragma once

#include "game/game.h"

namespace Game {

/// Lets the back key press the button on its object, while it is the most recently enabled of its kind.
class BackButton : public Component {
public:
    static bool BackButtonsActive();
    static void ChangeBackButtonsStatus(bool active);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};

}  // namespace Game
