/*
 * Shows interstitials directly or through the loading overlay, and alternates the two rewarded
 * formats by flipping a shared turn marker.
 */
#include "game/services/network/handler.h"

#include "game/services/loading_ads.h"
#include "game/services/network/logging.h"

namespace Game {

void Handler::ShowInt(AfterLoading afterLoading, bool useloading) {
    if (useloading) {
        *LoadingAds::Notify = std::move(afterLoading);
        // The callback is stored first, so it is in place when the overlay becomes active.
        if (Loading) Loading->SetActive(true);
        return;
    }
    ShowInterstitialAd();
    CallAfter(kReloadDelay, &Handler::LoadInterstitialAd);
}

void Handler::ShowRewardedAdsBoth(RewardUserDelegate callback) {
    // From 0, three calls show video, interstitial, video.
    if (a == 0) {
        ShowRewardedVideo(std::move(callback));
        a = 1;
    } else {
        ShowRewardedInterstitialAd(std::move(callback));
        a = 0;
    }
}

void Handler::ShowRewardVideo() {
    ShowRewardedAdsBoth([self = Ref<Handler>(this)] {
        if (self) self->GiveReward();
    });
}

void Handler::GiveReward() { Logging::Log("RewardGiven"); }

}  // namespace Game
