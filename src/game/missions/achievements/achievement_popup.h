#pragma once

#include "game/game.h"

namespace Game {

/// The popup that an unlocked achievement shows goes away by itself, also while the game stands still.
class AchievementPopup : public Component {
public:
    float ShowTime = 3.5f;  ///< Real seconds on screen.

private:
    void OnEnable() override;
    Routine HideLater();
};

}  // namespace Game
