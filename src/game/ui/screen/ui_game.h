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
class ItemPickReward;
class MenuPanelManager;
class ShowPickUpAd;
class UIWeaponHelper;

/// The in-game screen: pause, the level's result, and the bars, texts and buttons that gameplay fills.
class UIGame : public Component, public Singleton<UIGame> {
public:
    /// Whether this scene has shown its level result.
    static bool IsCompleted() { return Instance() && Instance()->isCompleted; }

    Key ScreenshotKey = Key::Keypad0;
    Key PauseKey = Key::KeypadPeriod;  ///< Stops the game in the debugger that runs it, for a look inside.
    bool HDScreenshots = false;

    Ref<MenuPanelManager> PanelManager;
    Ref<Animator> PausePanel;
    Ref<Animator> LoosePanel;
    Ref<Animator> WinPanel;
    Ref<Object> staminaPanel;           ///< Tells that stamina is low.
    Ref<Object> dropRewardPanel;        ///< The reward crate's offer.
    Ref<Object> achievmentUI;           ///< Pops up when an achievement is unlocked: "Picture" and "AchevmentNameText".
    Ref<ShowPickUpAd> pickUpPanel;      ///< A pickup zone's offer.
    Ref<ItemPickReward> itemPickPanel;  ///< Says what that offer's advert brought.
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

    // The mounts: the bodies that take the hero's place, and the buttons that change with them. All may be unset.
    Ref<Object> characterSkin, dragon, dino, horse, wingsMachine, particleToDeactive;
    Ref<ButtonHandler> flyBtnForDragon;
    Ref<Object> flyOffBtn, aimBtn, dragonJumpBtn, dinoBiteBtn, dinoDeactivateBtn, horseDeactiveBtn;
    Ref<Object> onGroundControls, pickObjectsParent, dinoWithoutControls;
    Ref<UIWeaponHelper> punchBtn;  ///< The bare fists' slot on the weapon panel, which each creature picks.

    void ActivateDragon();
    void DeactivateDragon();
    /// The dragon's jump button: he leaps off its back and flies on by himself.
    void JumpOffDragon();
    void ActivateDino();
    void DeactivateDino();
    void ActivateHorse();
    void DeactivateHorse();
    /// Takes him off whatever he rides, as his death does.
    void OnPlayerDeath();

    /// An interstitial advert, without the loading overlay.
    void ShowAD();
    /// The no-bullets panel's offer: a rewarded advert refills the ammunition.
    void ShowRewardedAD();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void RecordWin(int starsCount);
    void OffWings();
    void DeactiveParticles();
    /// The player's part of mounting or dismounting.
    static void Mount(bool mounted);

    bool isCompleted = false;
};

/// On the death screen: whoever dies gets off what he rides.
class OnPlayerDeath : public Component {
    void OnEnable() override {
        if (const Ref<UIGame> screen = UIGame::InstanceIfAny()) screen->OnPlayerDeath();
    }
};

/// On the level-complete panel: an advert and the rate-us prompt each time it opens.
class OnEnablePanel : public Component {
public:
    static constexpr float kRateUsDelay = 0.1f;  ///< Seconds.

    Ref<Object> rateUsDialog;

private:
    void OnEnable() override;
    void ShowRateUs();
};

/// An interstitial advert each time its panel closes.
class OnDisablePanel : public Component {
    void OnDisable() override;
};

}  // namespace Game
