/*
 * Keeps one app-open advert loaded and shows it shortly after start and on each return to the
 * game. Loading begins at the highest price floor and steps down through the failure callback.
 * Showing passes a chain of gates: the remote switch, consent, no advert on screen, one loaded and
 * the show interval. The advert's own callbacks then clear the state, bring the banner back and
 * begin the next load.
 */
#include "game/services/app_open_ad_manager.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "game/services/network/ad_impression.h"
#include "game/services/network/advela_ads_manager.h"
#include "game/services/network/advela_id.h"
#include "game/services/network/logging.h"
#include "game/services/online/tallyhubcall.h"
#include "game/services/promo/store_presence.h"

namespace Game {

using namespace Engine::Adverts;

void AppOpenAdManager::OnCreate() {
    Primary().Initialize({});
    Host().MakePersistent();
    if (HIGH_AD_UNIT_ID.empty()) {
        // A bare manager, as `Instance()` makes one, still knows the game's own units.
        const AppOpenUnits units = LiveAppOpenUnits();
        HIGH_AD_UNIT_ID = MED_AD_UNIT_ID = units.HighAndMedium;
        ALLPRICE_AD_UNIT_ID = units.AllPrice;
    }
    // A unit that was set beforehand is kept here, though the start still resets it to the
    // highest.
    if (CURRENT_AD_UNIT_ID.empty()) CURRENT_AD_UNIT_ID = HIGH_AD_UNIT_ID;
}

void AppOpenAdManager::OnStart() {
    ResetToHighest();
    LoadAd();
    CallAfter(kFirstShowDelay, &AppOpenAdManager::ShowAppOpenAd);
}

void AppOpenAdManager::ResetToHighest() {
    CURRENT_AD_UNIT_ID = HIGH_AD_UNIT_ID;
    currentPerority = CurrentPerority::High;
}

// Requests an advert for the current unit. `requested` keeps it alive while it loads; `ad` changes
// only once loading succeeds.
void AppOpenAdManager::LoadAd() {
    try {
        requested = Primary().CreateAdvert(Format::AppOpen, CURRENT_AD_UNIT_ID);
        const Ref<AppOpenAdManager> self = this;
        // The advert stores this callback, so capturing a shared pointer to itself would keep it
        // alive for ever. The weak one avoids that cycle.
        requested->Loaded = [self, advert = std::weak_ptr(requested)] {
            // The manager may be gone by the time the network answers.
            if (!self) return;
            self->ad = advert.lock();
            self->loadTime = Calendar::Now();
            Logging::Log("End Request  ");
        };
        requested->FailedToLoad = [self](const std::string& error) {
            if (self) self->OnLoadFailed(error);
        };
        requested->Load();
    } catch (const std::exception& failure) {
        Logging::Log(failure.what());
    }
}

void AppOpenAdManager::OnLoadFailed(const std::string& error) {
    Logging::Log(fmt::format("Failed to load the ad. (reason: {}) {}", error, static_cast<int>(currentPerority)));
    // Only a missed price floor is worth a cheaper unit. After any other failure the loading stops
    // until something calls `LoadAd` again.
    if (error.find(kFloorNotMet) == std::string::npos) return;
    // Three missed floors in a row go High, Medium, Low and end there, since Low has no branch.
    if (currentPerority == CurrentPerority::High) {
        currentPerority = CurrentPerority::Medium;
        CURRENT_AD_UNIT_ID = MED_AD_UNIT_ID;
        LoadAd();
    } else if (currentPerority == CurrentPerority::Medium) {
        currentPerority = CurrentPerority::Low;
        CURRENT_AD_UNIT_ID = ALLPRICE_AD_UNIT_ID;
        LoadAd();
    }
}

bool AppOpenAdManager::IsAdAvailable() const { return ad && ad->IsLoaded() && Calendar::Now() - loadTime < kMaxAdAge; }

void AppOpenAdManager::ShowAppOpenAd() {
    if (!*tallyhubcall::adShow) return;
    // Nothing covers the consent panel of a first start: the advert that was due comes once it is answered.
    if (!PrivacyPolicy::IsAccepted()) {
        // The exchange lets only the first call start a waiting routine. Later calls during the
        // wait add no second one, so consent leads to a single show.
        if (!std::exchange(waitingForConsent, true)) StartRoutine(ShowOnceConsented());
        return;
    }
    if (*isShowingAd) return Logging::Log("AppOpenAd ISShowingAd");
    // With nothing loaded this call only starts a load from the top floor. The advert is not shown
    // when it arrives, but at the next call.
    if (!ad) {
        Logging::Log("AppOpenAd  ad == null");
        ResetToHighest();
        return LoadAd();
    }
    // The callbacks must be in place before `Show`, which can set them off.
    Bind(*ad);
    Logging::Log(fmt::format("appOpen toggle:{}", toggle));
    if (!toggle) return;
    ad->Show();
    // Closes the gate until `AppOpenToggle` opens it a second later, so a quick second call shows
    // nothing.
    toggle = false;
    CallAfter(kShowInterval, &AppOpenAdManager::AppOpenToggle);
}

Routine AppOpenAdManager::ShowOnceConsented() {
    while (!PrivacyPolicy::IsAccepted()) co_await NextFrame{};
    // Cleared before the show, so a later wait could start a routine again.
    waitingForConsent = false;
    ShowAppOpenAd();
}

void AppOpenAdManager::Bind(FullScreenAdvert& advert) {
    const Ref<AppOpenAdManager> self = this;
    advert.Opening = [] {
        *isShowingAd = true;
        if (const Ref<AdvelaAdsManager> ads = AdvelaAdsManager::Instance()) ads->HideBanner();
        Logging::Log("AppOpenAd presented.");
    };
    // The successor is requested as soon as this advert counts as seen, without waiting for it to
    // close.
    advert.Impression = [self] {
        if (!self) return;
        Logging::Log("AppOpenAd recorded an impression.");
        self->ResetToHighest();
        self->LoadAd();
    };
    advert.Closed = [self] {
        if (self) self->OnAdDismissed();
    };
    advert.FailedToShow = [self](const std::string&) {
        if (!self) return;
        *isShowingAd = false;
        Logging::Log("AppOpenAd OnAdFailedToPresentFullScreenContent.");
        // Destroyed and dropped, so the next show finds none and starts a load.
        if (self->ad) self->ad->Destroy();
        self->ad.reset();
    };
    advert.Paid = [self](const PaidValue& value) {
        if (self) self->ReportPaid(value);
    };
}

// The old advert is released before the new load starts. The banner hidden at the opening returns
// here.
void AppOpenAdManager::OnAdDismissed() {
    Logging::Log("AppOpenAd dismissed.");
    *isShowingAd = false;
    CallAfter(kOffShowingDelay, &AppOpenAdManager::OffShowingAds);
    if (ad) ad->Destroy();
    ad.reset();
    if (const Ref<AdvelaAdsManager> ads = AdvelaAdsManager::Instance()) ads->ShowBanner();
    ResetToHighest();
    LoadAd();
}

void AppOpenAdManager::ReportPaid(const PaidValue& value) {
    Logging::Log(fmt::format("{} (currency: {}, value: {}", "AppOpenAd received a paid event.", value.CurrencyCode,
                             value.Micros));
    SendAdImpression(CURRENT_AD_UNIT_ID, "Default_Id", value.Micros);
}

// Called on both leaving and returning; only the return can show an advert.
void AppOpenAdManager::OnApplicationPause(bool paused) {
    Logging::Log(fmt::format("paused:{}", paused));
    if (paused) return;
    // Reading the flag also clears it, so one advert of the game's own suppresses exactly one
    // return.
    if (std::exchange(*isInterstialAdPresent, false)) return;
    Logging::Log("AppOpenAd show on pause:");
    ShowAppOpenAd();
}

Ref<AppOpenAdManager> AppOpenAdManager::Instance() {
    if (!instance) {
        // Adding the component to a fresh object leaves its units empty, and `OnCreate` then fills
        // them in.
        Object& bare = Scenes::Current().Add("AppOpenAdManager");
        instance = bare.Add<AppOpenAdManager>();
    }
    return instance;
}

}  // namespace Game
