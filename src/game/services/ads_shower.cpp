/*
 * Passes advert requests from game code to the handler of the newest facade, and does nothing when
 * there is no handler. The remote switch is asked before interstitials and the rectangular banner,
 * but not before the small banner or rewarded adverts. The on-demand cool-down is shared state
 * that runs down each frame.
 */
#include "game/services/ads_shower.h"

#include "engine/input/named_input.h"
#include "engine/scene/scenes.h"
#include "game/services/network/logging.h"
#include "game/services/offers/data_dravlock.h"
#include "game/services/online/tallyhubcall.h"

namespace Game {

void ADsShower::OnCreate() {
    instance = this;
    Statics->Initialize = true;
}

void ADsShower::OnFrame() {
    // The flag is cleared every frame, so whoever wants it must look before the next one.
    AdWatched = false;
    float& adTime = Statics->adTime;
    if (adTime > 0) adTime = std::max(0.0f, adTime - Time::Delta());
}

Ref<Handler> ADsShower::TheHandler() { return instance ? instance->AdsHandler : Ref<Handler>(); }

void ADsShower::ShowInterstital(bool UseLoading) {
    Logging::Log("Showwwwwwwwwwwww");
    if (!*tallyhubcall::adShow) return;
    // `LoadAd` goes along as the callback that requests a successor.
    if (const Ref<Handler> handler = TheHandler()) handler->ShowInt(&ADsShower::LoadAd, UseLoading);
}

void ADsShower::ShowAdOnDemand() {
    if (Statics->adTime > 0) return;
    // The cool-down starts before the switch and the handler are checked, so a request that shows
    // nothing still uses up the 20 seconds.
    Statics->adTime = kOnDemandCoolDown;
    // A sprint held when the advert opens would stay pressed behind it.
    if (Scenes::FindObject("Sprint")) NamedInput::Release("Sprint");
    ShowInterstital(false);
}

void ADsShower::LoadAd() {
    if (const Ref<Handler> handler = TheHandler()) handler->LoadInterstitialAd();
}

void ADsShower::CheckInterstitalIsLoaded() {
    const Ref<Handler> handler = TheHandler();
    if (handler && !handler->IsInterstitialAdReady()) handler->LoadInterstitialAd();
}

void ADsShower::ShowBanner() {
    if (const Ref<Handler> handler = TheHandler()) handler->Show_Left_SmallBanner();
}

void ADsShower::hideSmallBanners() {
    if (const Ref<Handler> handler = TheHandler()) handler->Hide_Left_SmallBannerEvent();
}

void ADsShower::ShowRectBanner() {
    if (!*tallyhubcall::adShow) return;
    if (const Ref<Handler> handler = TheHandler()) handler->ShowMediumBanner(Handler::BannerPosition::BottomLeft);
}

void ADsShower::HideRectBanner() {
    if (const Ref<Handler> handler = TheHandler()) handler->HideMediumBannerEvent();
}

void ADsShower::ShowRewarded() {
    if (const Ref<Handler> handler = TheHandler()) handler->ShowRewardedAdsBoth(&ADsShower::AdWatch);
}

void ADsShower::AdWatch() {
    // The flag needs a facade, but the reward below is paid without one.
    if (instance) instance->AdWatched = true;
    Data_Dravlock::RewardedAdWatched();
    Logging::Log("RewardEarned");
}

void ADsShower::RewardGiven() { Data_Dravlock::RewardedAdWatched(); }

}  // namespace Game
