#pragma once

#include "engine/ui/pointer.h"
#include "game/game.h"

namespace Engine {
class Animator;
}

namespace Game {

class MenuPanelManager;

/// The career's list of levels in the menu. The first level is always open; choosing one starts it in the city.
class LevelSelectManager : public Component {
public:
    static constexpr float kLoadDelay = 0.5f;  ///< Seconds behind the loading screen.

    Ref<Game::MenuPanelManager> MenuPanelManager;
    Ref<Animator> LoadingPanel;
    Template LevelButtonPrefab;  ///< Carries a `LevelButtonController`.
    int LevelsCount = 0;

    void SelectLevel(int level);
    /// Starts the city in career mode.
    void LoadLevel();

private:
    void OnCreate() override;
};

/// Plays the level again from its start.
class LevelReset : public Component, public Ui::PressHandler {
public:
    void OnPointerClick(Ui::Pointer& pointer) override;
};

}  // namespace Game
