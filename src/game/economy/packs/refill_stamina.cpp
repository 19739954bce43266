/*
 * Closes the low-stamina popup in one of two ways, both of which release the sprint input and hide
 * the stamina panel: one raises a refill request and shows a rewarded advert, the other shows an
 * interstitial.
 */
#include "game/economy/packs/refill_stamina.h"

#include "engine/input/named_input.h"
#include "game/core/session/global_contants.h"
#include "game/services/ads_shower.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/ui/screen/ui_game.h"

namespace Game {

void RefillStamina::OnEnable() {
    if (popUpAd && popUpAd->IsActiveSelf()) popUpAd->SetActive(false);
}

void RefillStamina::HideStaminaPanel() {
    const Ref<UIGame> screen = UIGame::InstanceIfAny();
    if (screen && screen->staminaPanel) screen->staminaPanel->SetActive(false);
}

void RefillStamina::RefilStamina() {
    NamedInput::Release(kSprint);
    // Raised before the advert is asked for, so the request already stands when it runs.
    GlobalContants->refillStamina = true;
    HideStaminaPanel();
    if (const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny()) adverts->ShowRewarded();
}

void RefillStamina::ShowIntAD() {
    NamedInput::Release(kSprint);
    ADsShower::ShowInterstital(false);
    HideStaminaPanel();
}

}  // namespace Game
