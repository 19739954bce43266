#pragma once

#include <memory>

#include "engine/online/adverts_network.h"
#include "game/core/singleton.h"
#include "game/services/network/advela_id.h"
#include "game/services/network/handler.h"

namespace Game {

/// The advert handler behind the facade. The primary network serves every format; a failed primary load hands the
/// interstitial or the rewarded video to the second network, and a failed banner load moves that banner to its
/// lower-floor unit. Lives for the whole run.
class AdvelaAdsManager : public Handler, public Singleton<AdvelaAdsManager> {
public:
    using FullScreen = std::shared_ptr<Engine::Adverts::FullScreenAdvert>;
    using Banner = std::shared_ptr<Engine::Adverts::BannerView>;

    // The fallback reloads of each format.
    using InterstitialSorel = Event<>;
    using RewardVideoSorel = Event<>;
    using SmallFirstBannerLow = Event<>;
    using SmallBannr2ndLowEcmp = Event<>;
    using MediumBannerLowECPM = Event<>;

    /// Which source serves each format next, and what the banners hold; for the whole run.
    struct Serving {
        bool Interstitial_HighEcpm = true, SorelAds = false;
        bool RewardVideo_High_Ecpm = true, SorelRewarded = false;
        bool FirstBanner_Medium_Ecpm = true, FirstBanner_Low_Ecpm = false;
        bool SecondBanner_Medium_Ecpm = true, SecondBanner_Low_Ecpm = false;
        bool MediumBanner_Medium_Ecpm = true, MediumBanner_Low_Ecpm = false;
        bool isSmallBannerLoadedFirst = false, isSmallBannerLoadedSecond = false, isMediumBannerLoaded = false;
        /// The reward of the rewarded advert being shown.
        RewardUserDelegate NotifyReward;
        // What a failed primary load runs again at the fallback source.
        InterstitialSorel Int_Sorel;
        RewardVideoSorel RewardVideo_Sorel;
        SmallFirstBannerLow First_Small_Banner_Low_Ecpm;
        SmallBannr2ndLowEcmp Second_Small_banner_Low_Ecpm;
        MediumBannerLowECPM MediumbannerLowEcpm;
    };
    static inline PerRun<Serving> Statics;
    /// While true, `Logging::Log` writes nothing.
    static inline PerRun<bool> Logs;

    static constexpr auto kReadyAdapter = "AdsCore";
    static constexpr auto kExampleAdapter = "ExampleClass";

    ADVelaID AndroidAdvela_ID;
    ADVelaID IosAndroid_ID;
    ADVelaID TestAdvela_ID;
    ADVelaID ADVELA_ID;  ///< The set in use.

    bool isAdvelaInitialized = false;
    FullScreen Interstitial_High_Ecpm, rewardBasedVideo, rewardedInterstitialAd;
    Banner SmallBanner_L_Medium_Ecpm, SmallBanner_L_Low_ECPM, SmallBanner_R_Medium_Ecpm, SmallBanner_R_Low_ECPM,
        MediumBannerMediumEcpm, MediumBannerLowEcpm;
    bool rewardedInterstitialHighECPMLoaded = false;

private:
    FullScreen pendingRewardedInterstitial;

public:
    bool IsInterstitialAdReady() override;
    void ShowInterstitialAd() override;
    void LoadInterstitialAd() override;
    bool IsSmallFirstBannerReady() override;
    void Load_Left_SmallBanner() override;
    void Show_Left_SmallBanner() override;
    void Hide_Left_SmallBannerEvent() override;
    bool IsMediumBannerReady() override;
    void LoadMediumBanner() override;
    void ShowMediumBanner(BannerPosition position) override;
    void HideMediumBannerEvent() override;
    bool IsRewardedAdReady() override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo(RewardUserDelegate reward) override;
    void LoadRewardedInterstitial() override;
    void ShowRewardedInterstitialAd(RewardUserDelegate reward) override;
    bool IsRewardedInterstitialAdReady() override;

    // The second network's answers.
    void OnInitializationComplete() {}
    void OnInitializationFailed(const std::string& error, const std::string& message);
    void OnSorelAdsAdLoaded(const std::string& placementId);
    void OnSorelAdsFailedToLoad(const std::string& placementId, const std::string& error, const std::string& message);
    void OnSorelAdsShowFailure(const std::string& placementId, const std::string& error, const std::string& message);
    void OnSorelAdsShowStart(const std::string& placementId) {}
    void OnSorelAdsShowClick(const std::string& placementId) {}
    void OnSorelAdsShowComplete(const std::string& placementId, Engine::Adverts::Completion completionState);

    /// Both small banners, only while the remote advert switch is on.
    void ShowBanner();
    void HideBanner();
    void Load_Right_SmallBanner();
    void Show_Right_SmallBanner();
    void Hide_Right_SmallBannerEvent();
    bool IsSecondBannerReady();

    /// Loads what a ready adapter of that class serves.
    void MediationAdapterConsent(const std::string& className);

private:
    /// One of the three banners, which share their logic.
    struct BannerSlot {
        Banner AdvelaAdsManager::*Higher;
        Banner AdvelaAdsManager::*Lower;
        std::string ADVelaID::*HigherUnit;
        std::string ADVelaID::*LowerUnit;
        Engine::Adverts::BannerSize Size;
        BannerPosition Position;
        bool Serving::*HigherServes;
        bool Serving::*LowerServes;
        bool Serving::*IsLoaded;
        AdsLoadingStatus Handler::LoadStatuses::*Status;
        AdsLoadingStatus FailedStatus;
        Event<> Serving::*Fallback;
        void (AdvelaAdsManager::*Reload)();
        const char* HigherPaidEvent;
        const char* LowerPaidEvent;
    };
    static const BannerSlot kLeftBanner, kRightBanner, kMediumBanner;

    void OnCreate() override;
    void OnStart() override;

    void OnPrimaryReady(const std::vector<Engine::Adverts::AdapterStatus>& adapters);
    void CreateAdsObjects();
    bool CanLoad() const;
    Engine::Adverts::SecondNetworkListener SecondListener();

    void BindInterstitial(Engine::Adverts::FullScreenAdvert& advert);
    void BindRewardedVideo(Engine::Adverts::FullScreenAdvert& advert);
    void BindRewardedInterstitial(Engine::Adverts::FullScreenAdvert& advert);
    void OnRewardedInterstitialUsed();
    /// A request that replaces a used advert comes once the player is back, and leaves the next return's app-open
    /// advert alone.
    void RequestRewardedInterstitial(bool holdBackAppOpen);
    /// Runs the reward of the advert being shown, at most once.
    static void PayReward();

    void LoadBanner(const BannerSlot& slot);
    void ShowBannerOf(const BannerSlot& slot, BannerPosition position);
    void HideBannerOf(const BannerSlot& slot);
    bool IsBannerReady(const BannerSlot& slot);
    void OnBannerLoaded(const BannerSlot& slot, bool higher);
    void OnBannerFailed(const BannerSlot& slot, bool higher);

    /// The analytics of a paid advert.
    void ReportPaid(const std::string& format, const std::string& unit, const char* eventName,
                    const Engine::Adverts::PaidValue& value);
};

}  // namespace Game
