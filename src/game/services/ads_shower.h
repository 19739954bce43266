#pragma once

#include "game/services/network/handler.h"

namespace Game {

/// The one way in for game code that wants an interstitial, a banner or a rewarded advert. Every operation is
/// static, works on the newest facade, and ends quietly when there is none, when the remote advert switch is off or
/// when nothing is loaded. Lives for the whole run.
///
///     ADsShower::ShowInterstital(false);   // an interstitial now, and the next one requested 1.2 s later
///     ADsShower::ShowBanner();             // the left small banner
///
/// A rewarded advert that a player asks for goes through `RewardedAdsController` instead.
class ADsShower : public Component {
public:
    static constexpr float kOnDemandCoolDown = 20;  ///< Seconds between on-demand interstitials, also after start.

    struct Pacing {
        float adTime = kOnDemandCoolDown;  ///< Seconds left of the on-demand cool-down.
        bool Initialize = false;
    };
    static inline PerRun<Pacing> Statics;
    static inline Ref<ADsShower> instance;

    Ref<Handler> AdsHandler;
    /// True from a rewarded advert's reward to the facade's next frame.
    bool AdWatched = false;

    /// With `UseLoading`, behind the loading overlay.
    static void ShowInterstital(bool UseLoading);
    /// An interstitial at most once per cool-down.
    static void ShowAdOnDemand();
    static void LoadAd();
    static void CheckInterstitalIsLoaded();
    static void ShowBanner();
    static void hideSmallBanners();
    static void ShowRectBanner();
    static void HideRectBanner();
    /// A rewarded advert whose reward goes to `Data_Dravlock::RewardedAdWatched`.
    static void ShowRewarded();
    static void AdWatch();
    void RewardGiven();

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Empty while there is no facade or it has no handler.
    static Ref<Handler> TheHandler();
};

}  // namespace Game
