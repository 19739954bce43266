#pragma once

#include "game/game.h"

namespace Engine {
class Animator;
}

namespace Game {

/// Shows one panel of a screen at a time. A panel is an object with an animator.
class MenuPanelManager : public Component {
public:
    static constexpr auto AnimKey = "Open";

    Ref<Animator> FirstOpen;
    bool isShop = false;
    Ref<Object> characterPanel;
    std::string PrivacyPolicyLink;  ///< Empty: the game's own privacy policy.

    void OpenPanel(Ref<Animator> panel);
    /// To the panel, or back to `FirstOpen` when it is the open one.
    void SwitchPanel(Ref<Animator> panel);
    Ref<Animator> GetCurrentPanel() const { return currentPanelAnimator; }
    void OpenCharacterSelection() { characterPanel->SetActive(true); }

    /// Clears the progress and keeps the settings.
    void ResetSaves();
    void ExitApplication();
    void PrivacyPolicy();

    // The menu's free cash and free gems, each for a rewarded advert.
    void FreeCashWatchVedio();
    void FreeGemsWatchVedio();

private:
    /// A shop's manager hides the small banners, any other shows them.
    void OnEnable() override;
    void OnStart() override;
    void CloseCurrentPanel();
    void Show(Ref<Animator> panel, bool open);

    Ref<Animator> currentPanelAnimator;
};

}  // namespace Game
