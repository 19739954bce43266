#pragma once

#include "game/game.h"

namespace Game {

/// The actions of the cheat panel, which shows only when the game was started for debugging.
class CheatManager : public Component {
public:
    Ref<Object> cheatPanel;
    int expForAdd = 1'000'000;
    int healthForAdd = 1'000'000;
    int moneyForAdd = 1'000'000;
    int GemsForAdd = 10'000;

    void AddExperience();
    void AddHealth();
    void ResetStamina();
    void AddMoney();
    void AddGems();
    /// Pays for one.
    void GetWeapon() { AddMoney(); }
    /// Moves the marked quest on to its next task.
    void CompleteTask();
    /// To the ground under the player's mark on the map.
    void Teleport();

private:
    void OnCreate() override;
};

/// Wipes the device's storage, settings included.
class ClearPrefsButton : public Component {
public:
    void Click();
};

}  // namespace Game
