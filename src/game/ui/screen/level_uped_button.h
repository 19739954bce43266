#pragma once

#include "game/game.h"

namespace Game {

/// The button that leads to the upgrades: it shows while the player has upgrade points to spend.
class LevelUpedButton : public Component {
public:
    void Activator(int upgradePoints) { Host().SetActive(upgradePoints > 0); }

private:
    void OnCreate() override;
};

}  // namespace Game
