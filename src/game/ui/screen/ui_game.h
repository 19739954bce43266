#pragma once

#include <chrono>

#include "engine/input/key.h"
#include "game/core/singleton.h"

namespace Engine {
class Animator;
namespace Ui {
class Slider;
class Text;
}  // namespace Ui
}  // namespace Engine

namespace Game {

class ButtonHandler;
class MenuPanelManager;

/// The in-game screen: pause, the level's result, and the bars, texts and buttons that gameplay fills.
class UIGame : public Component, public Singleton<UIGame> {
public:
    /// Whether this scene has shown its level result.
    static bool IsCompleted() { return Instance() && Instance()->isCompleted; }

    Key ScreenshotKey = Key::Keypad0;
    bool HDScreenshots = false;

    Ref<MenuPanelManager> PanelManager;
    Ref<Animator> PausePanel;
    Ref<Animator> LoosePanel;
    Ref<Animator> WinPanel;
    Ref<Object> staminaPanel;  ///< Tells that stamina is low.

    // Optional.
    Ref<Object> noBulletsPanel;
    Ref<Ui::Text> Timer;
    Ref<Ui::Text> Score;
    Ref<Ui::Slider> ProgeressBar;
    Ref<Ui::Slider> HpBar;

    // Parts of the controls. The parent of each timer text carries a button and an animator.
    Ref<Ui::Text> netTimerText;
    Ref<Ui::Text> ballonTimerText;
    Ref<Ui::Text> bubbleTimerText;
    Ref<ButtonHandler> flyBtn;
    Ref<Object> flameBtn;

    Event<> OnPausePanelOpen;
    Event<> OnExitInMenu;

    void SetProgress(float value);
    void SetHP(float value);
    /// Shown as "mm:ss.f".
    void SetTime(std::chrono::milliseconds time);
    void SetScore(int score);

    void Win() { Complete(true, 2); }
    void Loose() { Complete(false, 0); }
    /// Only the first result of a scene counts.
    void Complete(bool won, int starsCount);

    void Pause();
    void Resume();
    /// Asks first.
    void ExitInMenu();

    // TODO(ui): the mounts (ActivateDragon and the others, with their buttons and bodies), OnPlayerDeath, and the
    // achievement, drop and pick-up panels.
    // TODO(services): ShowAD, ShowRewardedAD, OnEnablePanel, OnDisablePanel, and the analytics events "Gameplay_Start",
    // "Mission_Complete" and "Mission_Fail", each followed by the level's number.

private:
    void OnCreate() override;
    void OnFrame() override;
    void RecordWin(int starsCount);

    bool isCompleted = false;
};

}  // namespace Game
