/*
 * Keeps track of the one open panel of a screen, and closes it before another is shown. Both
 * public ways to change panels end in Show, which also plays the sound on the manager's own
 * object, if there is one. The rest passes menu actions on to the adverts, the profile and the
 * device.
 */
#include "game/ui/menus/menu_panel_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "game/core/profile/base_profile.h"
#include "game/core/session/global_contants.h"
#include "game/services/network/advela_ads_manager.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/services/promo/store_presence.h"

namespace Game {
namespace {

void SetOpen(Animator& panel, bool open) {
    // An animator that is not initialized is left alone; its object is still switched on or off by
    // the caller.
    if (panel.IsInitialized()) panel.SetBool(MenuPanelManager::AnimKey, open);
}

}  // namespace

void MenuPanelManager::OnEnable() {
    const Ref<AdvelaAdsManager> ads = AdvelaAdsManager::Instance();
    if (!ads) return;
    if (isShop) {
        ads->HideBanner();
    } else {
        ads->ShowBanner();
    }
}

void MenuPanelManager::OnStart() {
    // A panel opened before the start stays. FirstOpen is read only here and in SwitchPanel, so
    // another component can still replace it while the scene is being created.
    if (FirstOpen && !currentPanelAnimator) OpenPanel(FirstOpen);
}

void MenuPanelManager::OpenPanel(Ref<Animator> panel) {
    if (panel != currentPanelAnimator) Show(panel, true);
}

void MenuPanelManager::SwitchPanel(Ref<Animator> panel) {
    Show(panel == currentPanelAnimator ? FirstOpen : panel, false);
}

void MenuPanelManager::CloseCurrentPanel() {
    if (!currentPanelAnimator) return;
    SetOpen(*currentPanelAnimator, false);
    currentPanelAnimator->Host().SetActive(false);
}

void MenuPanelManager::Show(Ref<Animator> panel, bool open) {
    // Closing must come first: when SwitchPanel is called for FirstOpen while that is open, the
    // same panel is closed and shown again, and the other order would leave it hidden.
    CloseCurrentPanel();
    panel->Host().SetActive(true);
    SetOpen(*panel, open);
    currentPanelAnimator = panel;
    if (const Ref<AudioSource> sound = Get<AudioSource>(); sound && sound->IsLive()) sound->Play();
}

void MenuPanelManager::FreeCashWatchVedio() {
    const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny();
    if (!adverts) return;
    // Raised only once a controller is found, and before the advert is asked for, so that it
    // already stands when the advert runs.
    GlobalContants->isWatchVideoMoney = true;
    adverts->ShowRewarded();
}

void MenuPanelManager::FreeGemsWatchVedio() {
    const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny();
    if (!adverts) return;
    GlobalContants->isWatchVideoGems = true;
    adverts->ShowRewarded();
}

void MenuPanelManager::ResetSaves() { BaseProfile::ClearBaseProfileWithoutSystemSettings(); }

void MenuPanelManager::ExitApplication() { Device::Quit(); }

void MenuPanelManager::PrivacyPolicy() { Game::PrivacyPolicy::OpenPolicy(PrivacyPolicyLink); }

}  // namespace Game
