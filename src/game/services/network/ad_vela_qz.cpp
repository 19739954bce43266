/*
 * Requests the adverts of the primary network and shows them on demand. The adverts live in
 * `Statics`, so the static methods and the network's callbacks share them without holding the
 * component; only the units come from its fields, through `Instance`. Each request destroys the
 * previous advert, creates a new one, binds its callbacks and then loads it. The interstitial and
 * the rewarded video request themselves again once closed, while a reward travels from the
 * network's callback to `OnFrame` through a flag.
 */
#include "game/services/network/ad_vela_qz.h"

#include <fmt/format.h>

#include "engine/device/screen.h"
#include "game/services/network/ad_impression.h"
#include "game/services/network/logging.h"
#include "game/services/offers/data_dravlock.h"
#include "game/services/online/tallyhubcall.h"

namespace Game {

using namespace Engine::Adverts;

namespace {

/// The unit of the placed component, or empty without one.
std::string UnitOf(std::string AdVela_QZ::*unit) {
    const Ref<AdVela_QZ> placed = AdVela_QZ::Statics->Instance;
    return placed ? (*placed).*unit : std::string();
}

// `Destroy` comes before the pointer is overwritten, while the old advert can still be reached. On
// the first request the pointer is null and the step is skipped.
void Replace(std::shared_ptr<FullScreenAdvert>& advert, Format format, std::string unit) {
    if (advert) advert->Destroy();
    advert = Primary().CreateAdvert(format, std::move(unit));
}

void Replace(std::shared_ptr<BannerView>& banner, std::string unit, BannerSize size,
             Engine::Adverts::BannerPosition at) {
    if (banner) banner->Destroy();
    banner = Primary().CreateBanner(std::move(unit), size, at);
}

// The strings are captured by value because the callback runs after the request method has
// returned.
std::function<void(const PaidValue&)> ReportsPaid(std::string unit, std::string format) {
    return [unit, format](const PaidValue& value) { SendAdImpression(unit, format, value.Micros); };
}

// With "Banner load" and the error "timeout", the log reads "Banner load failed: timeout".
std::function<void(const std::string&)> LogsFailure(std::string what) {
    return [what](const std::string& error) { Logging::Log(fmt::format("{} failed: {}", what, error)); };
}

}  // namespace

void AdVela_QZ::OnCreate() {
    // The first component keeps the place: a second one leaves `Instance` alone, so the units
    // still come from the first one's fields.
    if (!Statics->Instance) Statics->Instance = this;
}

void AdVela_QZ::OnStart() {
    Primary().Initialize({});
    Host().MakePersistent();
    Statics->adPosition = ConvertPosition(bannerPosition);
    Statics->adSize = ConvertSize(bannerSize);
    RequestInterstitial();
    RequestBanner();
    RequestBannerMeduimRec();
    CreateAndLoadRewardedAd();
}

void AdVela_QZ::OnFrame() {
    // The network may report the reward on a thread of its own: the grant waits for the main thread.
    if (!Statics->isRewardClaim) return;
    // Cleared before the grant, so that one report pays once. Cleared afterwards, it would wipe
    // out a reward reported while the grant was running.
    Statics->isRewardClaim = false;
    Data_Dravlock::RewardedAdWatched();
}

Engine::Adverts::BannerPosition AdVela_QZ::ConvertPosition(BannerPosition position) {
    // The number is carried over unchanged, `BottomLeft` as 4, so both enums must keep the same
    // numbering.
    return static_cast<Engine::Adverts::BannerPosition>(static_cast<int>(position));
}

AdVela_QZ::AdSize AdVela_QZ::ConvertSize(BannerSize size) {
    if (size == BannerSize::Adaptive) return {size, Screen::Width()};
    return {size};
}

void AdVela_QZ::RequestInterstitial() {
    const std::string unit = UnitOf(&AdVela_QZ::interstitialID);
    Replace(Statics->interstitial, Format::Interstitial, unit);
    FullScreenAdvert& advert = *Statics->interstitial;
    advert.Loaded = [] { Logging::Log("Interstitial loaded"); };
    advert.FailedToLoad = LogsFailure("Interstitial load");
    advert.Opening = [] { Logging::Log("Interstitial opening"); };
    // Closing and a failed show request the next advert at once. A failed load is only logged, and
    // the next `ShowInterstitialAd` asks again.
    advert.Closed = &AdVela_QZ::RequestInterstitial;
    advert.FailedToShow = [](const std::string&) { RequestInterstitial(); };
    advert.Paid = ReportsPaid(unit, "_defaultinter");
    advert.Load();
}

void AdVela_QZ::RequestBanner() {
    const std::string unit = UnitOf(&AdVela_QZ::bannerID);
    Replace(Statics->bannerView, unit, Engine::Adverts::BannerSize::Standard, Engine::Adverts::BannerPosition::Top);
    BannerView& banner = *Statics->bannerView;
    banner.Loaded = [] { Statics->isBannerLoaded = true; };
    banner.FailedToLoad = LogsFailure("Banner load");
    banner.Paid = ReportsPaid(unit, "_TopBanner_default");
    banner.Load();
    // Hidden right after the load call, so that `ShowBanner` decides when it appears.
    banner.Hide();
}

void AdVela_QZ::RequestBannerMeduimRec() {
    const std::string unit = UnitOf(&AdVela_QZ::rectbannerID);
    Replace(Statics->rectbannerView, unit, Engine::Adverts::BannerSize::MediumRectangle,
            Engine::Adverts::BannerPosition::BottomLeft);
    BannerView& banner = *Statics->rectbannerView;
    banner.Loaded = [] { Logging::Log("Rectangle banner loaded"); };
    banner.FailedToLoad = LogsFailure("Rectangle banner load");
    banner.Paid = ReportsPaid(unit, "RectBanner_default");
    banner.Load();
    banner.Hide();
}

void AdVela_QZ::CreateAndLoadRewardedAd() {
    const std::string unit = UnitOf(&AdVela_QZ::rewardedAdID);
    Replace(Statics->rewardedAd, Format::RewardedVideo, unit);
    FullScreenAdvert& advert = *Statics->rewardedAd;
    advert.Loaded = [] { Logging::Log("Rewarded video loaded"); };
    advert.FailedToLoad = LogsFailure("Rewarded video load");
    advert.Opening = [] { Logging::Log("Rewarded video opening"); };
    advert.FailedToShow = [](const std::string&) { CreateAndLoadRewardedAd(); };
    advert.EarnedReward = [] {
        Logging::Log("Advela Rewarded");
        // The flag lives in `Statics`, not in the advert, so the reward survives even when closing
        // replaces the advert before the next `OnFrame`.
        Statics->isRewardClaim = true;
    };
    advert.Closed = &AdVela_QZ::CreateAndLoadRewardedAd;
    advert.Paid = ReportsPaid(unit, "_default_rewarded");
    Statics->request = unit;
    advert.Load();
}

bool AdVela_QZ::IsInterstitialReady() { return Statics->interstitial && Statics->interstitial->IsLoaded(); }

bool AdVela_QZ::isRewardedAdLoaded() { return Statics->rewardedAd && Statics->rewardedAd->IsLoaded(); }

void AdVela_QZ::ShowInterstitialAd() {
    // Without a loaded advert this call only sends a request: nothing is shown and no event is
    // logged.
    if (!IsInterstitialReady()) return RequestInterstitial();
    Statics->interstitial->Show();
    tallyhubcall::LogGAEvent("Advela_Interstitial");
}

void AdVela_QZ::ShowRewardedAd() {
    if (!isRewardedAdLoaded()) return CreateAndLoadRewardedAd();
    Statics->rewardedAd->Show();
    tallyhubcall::LogGAEvent("Advela_Rewarded");
}

void AdVela_QZ::ShowBanner() {
    if (Statics->bannerView) Statics->bannerView->Show();
}

void AdVela_QZ::HideBannerAd() {
    if (Statics->bannerView) Statics->bannerView->Hide();
}

void AdVela_QZ::ShowRectBannerAd() {
    if (Statics->rectbannerView) Statics->rectbannerView->Show();
}

void AdVela_QZ::HideRectBanner() {
    if (Statics->rectbannerView) Statics->rectbannerView->Hide();
}

void AdVela_QZ::DestroyBannerAd() {
    if (Statics->bannerView) Statics->bannerView->Destroy();
}

void AdVela_QZ::DestroyRectBannerAd() {
    if (Statics->rectbannerView) Statics->rectbannerView->Destroy();
}

}  // namespace Game
