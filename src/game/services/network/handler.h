#pragma once

#include <functional>

#include "engine/online/adverts_network.h"
#include "game/game.h"

namespace Game {

enum class AdsLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

/// Where adverts come from, as the facade sees it. A full-screen format whose status is `Loading` is not requested
/// again until that request ends.
class Handler : public Component {
public:
    /// What to run once the loading-screen interstitial has been shown.
    using AfterLoading = std::function<void()>;
    /// What to run when a rewarded advert pays; at most once per show.
    using RewardUserDelegate = std::function<void()>;
    using BannerPosition = Engine::Adverts::BannerPosition;

    /// The load status of each format, for the whole run.
    struct LoadStatuses {
        AdsLoadingStatus rAdStatus = AdsLoadingStatus::NotLoaded;             ///< Rewarded video.
        AdsLoadingStatus riAdStatus = AdsLoadingStatus::NotLoaded;            ///< Rewarded interstitial.
        AdsLoadingStatus iAdStatus = AdsLoadingStatus::NotLoaded;             ///< Interstitial.
        AdsLoadingStatus smallBannerStatus = AdsLoadingStatus::NotLoaded;     ///< Left small banner.
        AdsLoadingStatus small2ndBannerStatus = AdsLoadingStatus::NotLoaded;  ///< Right small banner.
        AdsLoadingStatus mediumBannerStatus = AdsLoadingStatus::NotLoaded;
    };
    static inline PerRun<LoadStatuses> Statuses;

    static constexpr float kReloadDelay = 1.2f;  ///< Seconds from a direct interstitial to the request of the next.

    /// Test adverts and test identifiers.
    bool EnableTestModeAds = false;
    bool DisableDebugLogs = true;
    /// The loading overlay, with its `LoadingAds`.
    Ref<Object> Loading;
    /// The rewarded format of the next rewarded request: 0 rewarded video, 1 rewarded interstitial.
    int a = 0;

    virtual bool IsInterstitialAdReady() = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual bool IsSmallFirstBannerReady() = 0;
    virtual void Load_Left_SmallBanner() = 0;
    virtual void Show_Left_SmallBanner() = 0;
    virtual void Hide_Left_SmallBannerEvent() = 0;
    virtual bool IsMediumBannerReady() = 0;
    virtual void LoadMediumBanner() = 0;
    virtual void ShowMediumBanner(BannerPosition position) = 0;
    virtual void HideMediumBannerEvent() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(RewardUserDelegate reward) = 0;
    virtual void LoadRewardedInterstitial() = 0;
    virtual void ShowRewardedInterstitialAd(RewardUserDelegate reward) = 0;
    virtual bool IsRewardedInterstitialAdReady() = 0;

    /// An interstitial, behind the loading overlay when `useloading` is true. Only the overlay runs `afterLoading`.
    void ShowInt(AfterLoading afterLoading, bool useloading);
    /// One rewarded advert; the two rewarded formats take turns, whether or not the chosen one had anything to show.
    void ShowRewardedAdsBoth(RewardUserDelegate callback);
    void ShowRewardVideo();
    void GiveReward();
};

}  // namespace Game
