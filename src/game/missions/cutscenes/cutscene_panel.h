#pragma once

#include "game/core/singleton.h"

namespace Engine {
class Animator;
}

namespace Game {

class MenuPanelManager;

/// The screen that stands in for the game's while a cut-scene plays.
class CutscenePanel : public Component, public Singleton<CutscenePanel> {
public:
    Ref<Animator> CutsceneAnimator;
    Ref<Animator> mainAnimator;  ///< The game screen's panel.
    Ref<MenuPanelManager> MenuManager;

    void Open();
    void Close();

private:
    void OnCreate() override { ReplaceInstance(); }
};

}  // namespace Game
