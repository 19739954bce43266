#pragma once

#include <memory>

#include "engine/online/adverts_network.h"
#include "game/game.h"

namespace Game {

/// An older advert component of the primary network, on its own: one top banner, one medium rectangle, one
/// interstitial and one rewarded video, each reloaded after use. The reward goes to the grant routine within a frame.
/// Nothing calls its show operations; a scene may place it and bind them to buttons.
class AdVela_QZ : public Component {
public:
    enum class BannerSize {
        Banner = 0,
        SmartBanner = 1,
        MediumRectangle = 2,
        IABBanner = 3,
        Leaderboard = 4,
        Adaptive = 5
    };
    enum class BannerPosition {
        Top = 0,
        TopLeft = 1,
        TopRight = 2,
        Bottom = 3,
        BottomLeft = 4,
        BottomRight = 5,
        Center = 6
    };

    /// A banner size as the network knows it; the adaptive one spans the screen's width.
    struct AdSize {
        BannerSize Kind = BannerSize::Banner;
        int Width = 0;  ///< Pixels, for the adaptive size only.
    };

    /// What the component shares with the network, for the whole run.
    struct Shared {
        Ref<AdVela_QZ> Instance;
        std::shared_ptr<Engine::Adverts::BannerView> bannerView, rectbannerView;
        std::shared_ptr<Engine::Adverts::FullScreenAdvert> interstitial, rewardedAd;
        std::string request;  ///< The unit of the last rewarded request.
        AdSize adSize;
        Engine::Adverts::BannerPosition adPosition = Engine::Adverts::BannerPosition::Top;
        bool isBannerLoaded = false;
        bool isRewardClaim = false;
        std::string outputMessage;
    };
    static inline PerRun<Shared> Statics;

    std::string bannerID, rectbannerID, interstitialID, rewardedAdID;
    BannerSize bannerSize = BannerSize::Banner;
    BannerPosition bannerPosition = BannerPosition::Top;

    static void RequestInterstitial();
    static void RequestBanner();
    static void RequestBannerMeduimRec();
    static void CreateAndLoadRewardedAd();
    static bool IsInterstitialReady();
    static bool isRewardedAdLoaded();
    /// Requests a new one when none is loaded.
    static void ShowInterstitialAd();
    static void ShowRewardedAd();
    static void ShowBanner();
    static void HideBannerAd();
    static void ShowRectBannerAd();
    static void HideRectBanner();
    static void DestroyBannerAd();
    static void DestroyRectBannerAd();

    static const std::string& OutputMessage() { return Statics->outputMessage; }
    static void SetOutputMessage(std::string message) { Statics->outputMessage = std::move(message); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    static Engine::Adverts::BannerPosition ConvertPosition(BannerPosition position);
    static AdSize ConvertSize(BannerSize size);
};

}  // namespace Game
