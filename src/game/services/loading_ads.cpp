/*
 * Runs the overlay as a chain of timers, restarted on each enabling: advert after 1.5 s, callback
 * at 1.6 s, hidden at 1.7 s.
 */
#include "game/services/loading_ads.h"

namespace Game {

void LoadingAds::OnEnable() { CallAfter(kShowAfter, &LoadingAds::ShowAd); }

void LoadingAds::ShowAd() {
    if (handler) handler->ShowInterstitialAd();
    CallAfter(kStepTime, &LoadingAds::AfterAd);
}

void LoadingAds::AfterAd() {
    CallAfter(kStepTime, &LoadingAds::Hide);
    if (const Handler::AfterLoading notify = *Notify) notify();
}

void LoadingAds::Hide() { Host().SetActive(false); }

}  // namespace Game
