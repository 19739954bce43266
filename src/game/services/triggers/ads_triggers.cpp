#include "game/services/triggers/ads_triggers.h"

#include "engine/storage/storage.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/pads/button_handler.h"
#include "game/core/profile/base_profile.h"
#include "game/core/session/global_contants.h"
#include "game/services/ads_shower.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/services/online/tallyhubcall.h"
#include "game/ui/menus/back_button.h"

namespace Game {
namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool HasRated() { return Storage::GetInt("RateUs") != 0; }

void ShowRewarded() {
    if (const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny()) adverts->ShowRewarded();
}

struct AdsProfile {
    std::optional<bool> adsEnabled;  ///< Read once from the profile, then kept.
};

PerRun<AdsProfile> adsProfile;

}  // namespace

void AdsTimer::OnStart() {
    CallRepeating(delay, delay, &AdsTimer::CallAd);
    if (rateUs && !HasRated()) CallRepeating(rateUsDelay, rateUsDelay, &AdsTimer::RateUs);
}

void AdsTimer::OnFrame() {
    if (adsCaller && adsCaller->IsActiveSelf() && IsPanelOpen()) Show(adsCaller, false);
}

bool AdsTimer::IsPanelOpen() const {
    return std::ranges::any_of(panels, [](const Ref<Object>& panel) { return panel && panel->IsActive(); });
}

void AdsTimer::CallAd() {
    Show(adsCaller, true);
    if (IsPanelOpen()) Show(adsCaller, false);
    if (sprintBtn) sprintBtn->SetUpState(ControlNames::SprintName);
}

void AdsTimer::RateUs() {
    // Asked again each time: the player may have rated since the last prompt.
    if (HasRated()) return CancelCalls(&AdsTimer::RateUs);
    CancelCalls(&AdsTimer::OfferRateUs);
    OfferRateUs();
}

void AdsTimer::OfferRateUs() {
    if (!rateUs || rateUs->IsActive() || HasRated()) return;
    // Over another panel one of the two would hide the other, and the caller's card would cover its stars.
    if (IsPanelOpen() || (adsCaller && adsCaller->IsActive())) {
        CallAfter(kRateUsRetry, &AdsTimer::OfferRateUs);
        return;
    }
    Show(rateUs, true);
}

void Adscaller_Dravlock::OnEnable() {
    if (tempNum < std::ssize(panels)) Show(panels[tempNum], true);
}

void Adscaller_Dravlock::CloseAll() {
    for (int i = 0; i < std::min<int>(2, std::ssize(panels)); ++i) Show(panels[i], false);
    Host().SetActive(false);
}

void Adscaller_Dravlock::ShowAd() {
    ADsShower::ShowInterstital(false);
    CloseAll();
}

void Adscaller_Dravlock::FreeCoins() {
    GlobalContants->cashPickUp = true;
    ShowRewarded();
    CloseAll();
}

void Adscaller_Dravlock::FreeGems() {
    GlobalContants->gemsPickUp = true;
    ShowRewarded();
    CloseAll();
}

Routine Adscaller_Dravlock::Delay() {
    co_await RealSeconds{kDelay};
    Show(Loading, false);
    Host().SetActive(false);
    ADsShower::ShowInterstital(false);
}

void AdsCallerOnPause::OnEnable() {
    // With adverts switched off the overlay would only hold the panel shut for nothing.
    if (Time::Now() < tempTime || !*tallyhubcall::adShow) return;
    ShowLoading(true);
    StartRoutine(ShowAfterLoading());
    tempTime = Time::Now() + kCoolDown;
}

void AdsCallerOnPause::OnDisable() {
    // Closed before its advert came, the panel must not leave the overlay over the game.
    ShowLoading(false);
}

Routine AdsCallerOnPause::ShowAfterLoading() {
    co_await RealSeconds{kWait};
    ShowLoading(false);
    ADsShower::ShowInterstital(false);
}

void AdsCallerOnPause::ShowLoading(bool shown) {
    Show(Loading, shown);
    // The overlay takes the back key as well as touches: a press would close the panel under it, and the advert
    // that the player waited for would never come.
    if (shown && !backKeyWasActive) {
        backKeyWasActive = BackButton::BackButtonsActive();
        BackButton::ChangeBackButtonsStatus(false);
    } else if (!shown && backKeyWasActive) {
        BackButton::ChangeBackButtonsStatus(*std::exchange(backKeyWasActive, std::nullopt));
    }
}

void BannerRectCaller::OnEnable() { ADsShower::ShowRectBanner(); }

void BannerRectCaller::OnDisable() { ADsShower::HideRectBanner(); }

void IntAdOnEnable::OnEnable() { ADsShower::ShowInterstital(false); }

void IntAdThrower::ShowAd() { ADsShower::ShowInterstital(false); }

void RewardedAds::Click() { ShowRewarded(); }

bool& AdsPrefabController::created() {
    static PerRun<bool> made;
    return *made;
}

void AdsPrefabController::OnCreate() {
    if (created()) {
        Host().Destroy();
        return;
    }
    Host().MakePersistent();
    created() = true;
}

bool AdsProfiler::AdsEnabled() {
    std::optional<bool>& enabled = adsProfile->adsEnabled;
    if (!enabled) enabled = BaseProfile::ResolveValue("AdsEnabled", true);
    return *enabled;
}

void AdsProfiler::SetAdsEnabled(bool value) {
    adsProfile->adsEnabled = value;
    BaseProfile::StoreValue(value, "AdsEnabled");
}

}  // namespace Game
