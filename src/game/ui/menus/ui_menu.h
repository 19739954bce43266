#pragma once

#include "game/core/singleton.h"

namespace Engine {
class Animator;
}

namespace Game {

class LoadSceneController;
class MenuPanelManager;

/// The main menu.
class UIMenu : public Component, public Singleton<UIMenu> {
public:
    Ref<MenuPanelManager> PanelManager;
    Ref<LoadSceneController> SceneController;
    Ref<Animator> LoadingPanel;
    Ref<Object> Background1;
    std::string DeveloperPageLink;
    std::string StoreDetailsLink;  ///< The application's identifier completes it.

    // These two ask first.
    void StartNewGame();
    void CloseApplication();

    void MoreGames();
    void Rateus();

private:
    void OnCreate() override { RegisterInstance(); }
};

/// Gets time going again, and reopens the menu on the level list after a level.
class MenuPreSetter : public Component {
public:
    Ref<Game::MenuPanelManager> MenuPanelManager;
    Ref<Animator> LevelsPanel;

private:
    void OnCreate() override;
};

/// Keeps its object switched off.
class OnEnableOpenWorldScene : public Component {
    void OnEnable() override { Host().SetActive(false); }
};

}  // namespace Game
