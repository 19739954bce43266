/*
 * Offers free money or gems through a button that is available while HelpfullAdsManager has help
 * ready, and passes a press on to that manager. Physics steps drive the periodic refresh. The
 * improved variant can grey the button out instead of hiding it.
 */
#include "game/economy/packs/free_money_manager.h"

#include "engine/ui/controls/button.h"
#include "game/services/offers/helpfull_ads_manager.h"

namespace Game {

float FreeMoneyManager::UpdateTime() const {
    const Ref<HelpfullAdsManager> helps = HelpfullAdsManager::InstanceIfAny();
    return helps ? helps->HelpTimerLength : 0;
}

bool FreeMoneyManager::OfferReady() {
    const Ref<HelpfullAdsManager> helps = HelpfullAdsManager::InstanceIfAny();
    return helps && helps->IsHelpReady();
}

void FreeMoneyManager::OnCreate() { slowUpdateProc.emplace(this, &FreeMoneyManager::SlowUpdate, kRefreshPeriod); }

void FreeMoneyManager::OnPhysicsStep() { slowUpdateProc->ProceedOnFixedUpdate(); }

void FreeMoneyManager::OnFrame() {
    // With the time scale at zero, the refresh runs on each frame and does not depend on the timer
    // that physics steps drive.
    if (Time::Scale() == 0) SlowUpdate();
}

void FreeMoneyManager::SlowUpdate() {
    if (MoneyButton) MoneyButton->SetActive(OfferReady());
}

void FreeMoneyManager::ButtonClick() {
    if (const Ref<HelpfullAdsManager> helps = HelpfullAdsManager::InstanceIfAny())
        helps->OfferAssistance(ByGems ? HelpfullAdsType::FreeGems : HelpfullAdsType::FreeMoney);
}

void FreeMoneyManagerImproved::OnCreate() {
    // A button that is already set is kept; otherwise the object itself is searched first, then
    // its children, including inactive ones.
    if (MoneyButton && !button) {
        button = MoneyButton->Get<Ui::Button>();
        if (!button) button = MoneyButton->GetInChildren<Ui::Button>(Inactive::Include);
    }
    // The base creates slowUpdateProc, which OnPhysicsStep uses without a test, so this call has
    // to stay.
    FreeMoneyManager::OnCreate();
}

void FreeMoneyManagerImproved::SlowUpdate() {
    if (HideOnDeactivate) {
        if (MoneyButton) MoneyButton->SetActive(OfferReady());
    } else if (button) {
        button->Interactable = OfferReady();
    }
}

void FreeMoneyManagerImproved::ButtonClick() {
    FreeMoneyManager::ButtonClick();
    // Blocks a second press at once, without waiting for the next refresh to ask OfferReady again.
    if (HideOnDeactivate) {
        if (MoneyButton) MoneyButton->SetActive(false);
    } else if (button) {
        button->Interactable = false;
    }
}

}  // namespace Game
