/*
 * Loads and shows adverts from two networks, using flags in `Statics` to decide which one serves
 * the interstitial and the rewarded video next. Once a matching primary adapter reports ready, the
 * adverts are created and the load methods may pass their guards. A failed primary load flips the
 * flags and fires an event that runs the same load method again, this time for the second network.
 * That network's answers come back through one listener, are told apart by placement, and flip the
 * flags in turn. A caller's reward waits in `NotifyReward` until a callback pays it.
 */
#include "game/services/network/advela_ads_manager.h"

#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/online/analytics.h"
#include "game/services/app_open_ad_manager.h"
#include "game/services/network/ad_impression.h"
#include "game/services/network/logging.h"
#include "game/services/online/tallyhubcall.h"

namespace Game {

using namespace Engine::Adverts;

void AdvelaAdsManager::OnCreate() {
    ReplaceInstance();
    Device::KeepScreenAwake(true);
    Host().MakePersistent();
    *Logs = DisableDebugLogs;
    // Chosen before `OnStart`, which hands `SorelId` to the second network; later loads and shows
    // read their units from this set too.
    ADVELA_ID = EnableTestModeAds ? TestAdvela_ID : AndroidAdvela_ID;
}

void AdvelaAdsManager::OnStart() {
    // The callbacks hold a `Ref` and test it first, because an answer can arrive after the manager
    // is gone. The other callbacks in this class follow the same pattern.
    const Ref<AdvelaAdsManager> self = this;
    Primary().Initialize([self](const std::vector<AdapterStatus>& adapters) {
        if (self) self->OnPrimaryReady(adapters);
    });
    Second().Initialize(ADVELA_ID.SorelId, EnableTestModeAds,
                        [self](bool ok, const std::string& error, const std::string& message) {
                            if (!self) return;
                            if (ok) return self->OnInitializationComplete();
                            self->OnInitializationFailed(error, message);
                        });
    Online::DesignAnalytics::Initialize();
}

void AdvelaAdsManager::OnPrimaryReady(const std::vector<AdapterStatus>& adapters) {
    for (const AdapterStatus& adapter : adapters) {
        if (adapter.IsReady) MediationAdapterConsent(adapter.ClassName);
    }
}

void AdvelaAdsManager::MediationAdapterConsent(const std::string& className) {
    // `isAdvelaInitialized` must be set first, since the load methods return at once while it is
    // false.
    const auto loadAllButInterstitial = [this] {
        isAdvelaInitialized = true;
        CreateAdsObjects();
        Load_Left_SmallBanner();
        Load_Right_SmallBanner();
        LoadMediumBanner();
        LoadRewardedInterstitial();
        LoadRewardedVideo();
    };
    if ((className.find(kExampleAdapter) != std::string::npos)) loadAllButInterstitial();
    // The match is on part of the name: "vendor.AdsCore" loads everything including the
    // interstitial, while "vendor.ExampleClass" loads everything but the interstitial.
    if ((className.find(kReadyAdapter) != std::string::npos)) {
        loadAllButInterstitial();
        LoadInterstitialAd();
    }
}

// Adverts made here have no callbacks yet; the load methods bind them just before calling `Load`.
void AdvelaAdsManager::CreateAdsObjects() {
    Interstitial_High_Ecpm = Primary().CreateAdvert(Format::Interstitial, ADVELA_ID.Intersitial);
    rewardBasedVideo = Primary().CreateAdvert(Format::RewardedVideo, ADVELA_ID.RewardedVideo);
}

bool AdvelaAdsManager::CanLoad() const { return Device::IsInternetReachable(); }

// The same listener serves loads and shows of both formats, so the receiving methods must compare
// the placement to learn which format an answer concerns.
SecondNetworkListener AdvelaAdsManager::SecondListener() {
    const Ref<AdvelaAdsManager> self = this;
    return {
        .Loaded =
            [self](const std::string& placement) {
                if (self) self->OnSorelAdsAdLoaded(placement);
            },
        .FailedToLoad =
            [self](const std::string& placement, const std::string& error, const std::string& message) {
                if (self) self->OnSorelAdsFailedToLoad(placement, error, message);
            },
        .ShowFailure =
            [self](const std::string& placement, const std::string& error, const std::string& message) {
                if (self) self->OnSorelAdsShowFailure(placement, error, message);
            },
        .ShowStart =
            [self](const std::string& placement) {
                if (self) self->OnSorelAdsShowStart(placement);
            },
        .ShowClick =
            [self](const std::string& placement) {
                if (self) self->OnSorelAdsShowClick(placement);
            },
        .ShowComplete =
            [self](const std::string& placement, Completion state) {
                if (self) self->OnSorelAdsShowComplete(placement, state);
            },
    };
}

void AdvelaAdsManager::PayReward() {
    // The slot is emptied before the reward runs, so a second callback finds nothing to pay, and a
    // reward that starts another rewarded advert can store a new one without losing it. An empty
    // reward is skipped.
    if (const RewardUserDelegate reward = std::exchange(Statics->NotifyReward, {})) reward();
}

// The interstitial.

bool AdvelaAdsManager::IsInterstitialAdReady() { return Interstitial_High_Ecpm && Interstitial_High_Ecpm->IsLoaded(); }

// Returns without touching any state when an advert is ready, a primary load is under way, the
// device is offline or no adapter is ready, so a later call can try again. On a fresh run the
// flags are true and false, which selects the primary network; after a failed load they are false
// and true, which selects the second.
void AdvelaAdsManager::LoadInterstitialAd() {
    if (IsInterstitialAdReady() || Statuses->iAdStatus == AdsLoadingStatus::Loading || !CanLoad() ||
        !isAdvelaInitialized) {
        return;
    }
    if (Statics->Interstitial_HighEcpm) {
        if (!Interstitial_High_Ecpm) CreateAdsObjects();
        // Registers this method as the reload that a failed load fires. It goes in before `Load`,
        // so that it is in place when the answer comes; `Loaded` and `FailedToLoad` both take it
        // out again.
        Statics->Int_Sorel.Add(this, &AdvelaAdsManager::LoadInterstitialAd);
        BindInterstitial(*Interstitial_High_Ecpm);
        Interstitial_High_Ecpm->Load();
        Statuses->iAdStatus = AdsLoadingStatus::Loading;
    } else if (Statics->SorelAds) {
        Second().Load(ADVELA_ID.Sorel_Interstitial_ID, SecondListener());
    }
}

// Runs before each primary load, because `Closed` swaps in a new advert that has no callbacks.
void AdvelaAdsManager::BindInterstitial(FullScreenAdvert& advert) {
    const Ref<AdvelaAdsManager> self = this;
    advert.Loaded = [self] {
        if (!self) return;
        Statuses->iAdStatus = AdsLoadingStatus::Loaded;
        Statics->Int_Sorel.Remove(self, &AdvelaAdsManager::LoadInterstitialAd);
    };
    advert.FailedToLoad = [self](const std::string& error) {
        if (!self) return;
        Logging::Log(fmt::format("Interstitial failed to load: {}", error));
        // The status and both flags change before the event fires. The reload is
        // `LoadInterstitialAd` itself, which would return at `Loading` and would pick the primary
        // network again if the flags were unchanged. Removal comes last, or the event would have
        // nothing to run.
        Statuses->iAdStatus = AdsLoadingStatus::NoInventory;
        Statics->Interstitial_HighEcpm = false;
        Statics->SorelAds = true;
        Statics->Int_Sorel();
        Statics->Int_Sorel.Remove(self, &AdvelaAdsManager::LoadInterstitialAd);
    };
    advert.Opening = [self] {
        if (!self) return;
        Statuses->iAdStatus = AdsLoadingStatus::NotLoaded;
        Statics->Int_Sorel.Remove(self, &AdvelaAdsManager::LoadInterstitialAd);
    };
    advert.Closed = [self] {
        if (!self) return;
        Statuses->iAdStatus = AdsLoadingStatus::NotLoaded;
        self->Interstitial_High_Ecpm->Destroy();
        // The replacement is created but not loaded; that waits for the next `LoadInterstitialAd`.
        // The rewarded video, in contrast, reloads itself on closing.
        self->Interstitial_High_Ecpm = Primary().CreateAdvert(Format::Interstitial, self->ADVELA_ID.Intersitial);
        Statics->Int_Sorel.Remove(self, &AdvelaAdsManager::LoadInterstitialAd);
        Statics->Interstitial_HighEcpm = true;
    };
    advert.Paid = [self](const PaidValue& value) {
        if (self) {
            self->ReportPaid("advela_inter", self->ADVELA_ID.Intersitial, "PaidEvent_Interstitial_OnPaidEvent", value);
        }
    };
}

void AdvelaAdsManager::ShowInterstitialAd() {
    if (!isAdvelaInitialized) return;
    // The primary advert needs both its flag and a finished load. The second network is asked on
    // its flag alone, and a failure to show comes back through `OnSorelAdsShowFailure`. If neither
    // branch applies, nothing is shown and no load is started.
    if (Statics->Interstitial_HighEcpm && IsInterstitialAdReady()) {
        *AppOpenAdManager::isInterstialAdPresent = true;
        Interstitial_High_Ecpm->Show();
    } else if (Statics->SorelAds) {
        *AppOpenAdManager::isInterstialAdPresent = true;
        Second().Show(ADVELA_ID.Sorel_Interstitial_ID, Format::Interstitial, SecondListener());
    }
}

// The rewarded video.

bool AdvelaAdsManager::IsRewardedAdReady() { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

// Works like `LoadInterstitialAd`, with its own status, flags and event: a failed primary load
// runs this method a second time, and that run takes the second branch.
void AdvelaAdsManager::LoadRewardedVideo() {
    if (IsRewardedAdReady() || Statuses->rAdStatus == AdsLoadingStatus::Loading || !CanLoad() || !isAdvelaInitialized) {
        return;
    }
    if (Statics->RewardVideo_High_Ecpm) {
        if (!rewardBasedVideo) CreateAdsObjects();
        Statics->RewardVideo_Sorel.Add(this, &AdvelaAdsManager::LoadRewardedVideo);
        BindRewardedVideo(*rewardBasedVideo);
        rewardBasedVideo->Load();
        Statuses->rAdStatus = AdsLoadingStatus::Loading;
    } else if (Statics->SorelRewarded) {
        Second().Load(ADVELA_ID.Sorel_RewardedVideo, SecondListener());
    }
}

void AdvelaAdsManager::BindRewardedVideo(FullScreenAdvert& advert) {
    const Ref<AdvelaAdsManager> self = this;
    const auto dropReload = [self] { Statics->RewardVideo_Sorel.Remove(self, &AdvelaAdsManager::LoadRewardedVideo); };
    advert.Loaded = [self, dropReload] {
        if (!self) return;
        Statuses->rAdStatus = AdsLoadingStatus::Loaded;
        // With the second network switched off, `ShowRewardedVideo` has only the primary advert to
        // show.
        Statics->SorelRewarded = false;
        dropReload();
    };
    advert.FailedToLoad = [self, dropReload](const std::string& error) {
        if (!self) return;
        Logging::Log(fmt::format("Rewarded video failed to load: {}", error));
        Statuses->rAdStatus = AdsLoadingStatus::NoInventory;
        Statics->RewardVideo_High_Ecpm = false;
        Statics->SorelRewarded = true;
        Statics->RewardVideo_Sorel();
        dropReload();
    };
    advert.Opening = [self, dropReload] {
        if (!self) return;
        Statuses->rAdStatus = AdsLoadingStatus::NotLoaded;
        dropReload();
    };
    advert.FailedToShow = [self](const std::string&) {
        if (self) Statuses->rAdStatus = AdsLoadingStatus::NotLoaded;
    };
    advert.EarnedReward = [self, dropReload] {
        if (!self) return;
        // Paid when the network reports the reward as earned, not on closing. A viewer who leaves
        // before that gets nothing, and the reward left in the slot is overwritten by the next
        // rewarded show.
        PayReward();
        dropReload();
    };
    advert.Closed = [self, dropReload] {
        if (!self) return;
        dropReload();
        Statuses->rAdStatus = AdsLoadingStatus::NotLoaded;
        self->rewardBasedVideo->Destroy();
        // The used advert must be replaced before the reload, which would otherwise return if that
        // advert still reported itself loaded, or load it a second time.
        self->rewardBasedVideo = Primary().CreateAdvert(Format::RewardedVideo, self->ADVELA_ID.RewardedVideo);
        self->LoadRewardedVideo();
    };
    advert.Paid = [self](const PaidValue& value) {
        if (self) {
            self->ReportPaid("advela_rewarded", self->ADVELA_ID.RewardedVideo, "PaidEvent_Rewarded_OnPaidEvent", value);
        }
    };
}

void AdvelaAdsManager::ShowRewardedVideo(RewardUserDelegate reward) {
    // Stored before anything is shown, because the callbacks of either network take the reward
    // from this slot. If the last branch is reached, this call shows nothing and the new load
    // serves a later one.
    Statics->NotifyReward = std::move(reward);
    if (Statics->RewardVideo_High_Ecpm && IsRewardedAdReady()) {
        *AppOpenAdManager::isInterstialAdPresent = true;
        rewardBasedVideo->Show();
    } else if (Statics->SorelRewarded) {
        *AppOpenAdManager::isInterstialAdPresent = true;
        Second().Show(ADVELA_ID.Sorel_RewardedVideo, Format::RewardedVideo, SecondListener());
    } else {
        // Nothing was loaded (no network at start, or a failed load): ask again, or rewards stay dead for the run.
        LoadRewardedVideo();
    }
}

// The rewarded interstitial, of the primary network only.

bool AdvelaAdsManager::IsRewardedInterstitialAdReady() {
    // The pointer alone is not enough: it still holds the used advert until the next one has
    // loaded, so the flag tells whether it may be shown.
    return rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded;
}

void AdvelaAdsManager::LoadRewardedInterstitial() { RequestRewardedInterstitial(true); }

void AdvelaAdsManager::RequestRewardedInterstitial(bool holdBackAppOpen) {
    if (IsRewardedInterstitialAdReady() || Statuses->riAdStatus == AdsLoadingStatus::Loading || !CanLoad() ||
        !isAdvelaInitialized) {
        return;
    }
    if (holdBackAppOpen) *AppOpenAdManager::isInterstialAdPresent = true;
    const FullScreen requested = Primary().CreateAdvert(Format::RewardedInterstitial, ADVELA_ID.RewardedInt);
    const Ref<AdvelaAdsManager> self = this;
    // The callback belongs to the advert it refers to, so a shared pointer here would make the
    // advert keep itself alive. `lock` finds it because the request is still held by this method
    // or by `pendingRewardedInterstitial`.
    requested->Loaded = [self, advert = std::weak_ptr(requested)] {
        if (!self) return;
        self->rewardedInterstitialAd = advert.lock();
        self->BindRewardedInterstitial(*self->rewardedInterstitialAd);
        self->rewardedInterstitialHighECPMLoaded = true;
    };
    // There is no second source for this format. `NoInventory` replaces `Loading`, which lets the
    // next request through the guard.
    requested->FailedToLoad = [self](const std::string& error) {
        if (!self) return;
        Logging::Log(fmt::format("Failed to load the ad. (reason: {})", error));
        Statuses->riAdStatus = AdsLoadingStatus::NoInventory;
    };
    requested->Load();
    Statuses->riAdStatus = AdsLoadingStatus::Loading;
    // The network keeps the request alive only as long as someone holds it.
    pendingRewardedInterstitial = requested;
}

void AdvelaAdsManager::BindRewardedInterstitial(FullScreenAdvert& advert) {
    const Ref<AdvelaAdsManager> self = this;
    advert.Opening = [self] {
        if (self) Statuses->riAdStatus = AdsLoadingStatus::NotLoaded;
    };
    advert.FailedToShow = [self](const std::string&) {
        if (!self) return;
        // Must precede `OnRewardedInterstitialUsed`. A successful load leaves the status at
        // `Loading`, and the new request would return early on that value.
        Statuses->riAdStatus = AdsLoadingStatus::NotLoaded;
        self->OnRewardedInterstitialUsed();
    };
    advert.Closed = [self] {
        if (!self) return;
        Statuses->riAdStatus = AdsLoadingStatus::NotLoaded;
        self->OnRewardedInterstitialUsed();
        // It pays on dismissal, even when closed early.
        PayReward();
    };
    advert.Paid = [self](const PaidValue& value) {
        // Reported whether or not the analytics service is ready, under the manager's own name.
        if (self) SendAdImpression(self->ADVELA_ID.RewardedInt, self->Host().Name(), static_cast<double>(value.Micros));
    };
}

void AdvelaAdsManager::OnRewardedInterstitialUsed() {
    // Cleared before the request, whose guard would otherwise take the used advert for a ready one
    // and return.
    rewardedInterstitialHighECPMLoaded = false;
    // Every other rewarded request uses this format, so the next one needs an advert of its own. The player is back
    // from this one already, so the request must not hold back the app-open advert of the next return.
    RequestRewardedInterstitial(false);
}

void AdvelaAdsManager::ShowRewardedInterstitialAd(RewardUserDelegate reward) {
    Statics->NotifyReward = std::move(reward);
    if (IsRewardedInterstitialAdReady()) {
        *AppOpenAdManager::isInterstialAdPresent = true;
        rewardedInterstitialAd->Show();
    } else {
        // Nothing is shown on this call; the requested advert serves a later one.
        RequestRewardedInterstitial(false);
    }
}

// The second network.

void AdvelaAdsManager::OnInitializationFailed(const std::string& error, const std::string& message) {
    Logging::Log(fmt::format("Second network initialization failed: {} - {}", error, message));
}

// A loaded advert makes the second network the source of its format, whatever the flags said
// before, so the next show goes there.
void AdvelaAdsManager::OnSorelAdsAdLoaded(const std::string& placementId) {
    Logging::Log("Enter1");
    if (placementId == ADVELA_ID.Sorel_Interstitial_ID) {
        Statuses->iAdStatus = AdsLoadingStatus::Loaded;
        Statics->SorelAds = true;
        Statics->Interstitial_HighEcpm = false;
    }
    if (placementId == ADVELA_ID.Sorel_RewardedVideo) {
        Statuses->rAdStatus = AdsLoadingStatus::Loaded;
        Statics->RewardVideo_High_Ecpm = false;
        Statics->SorelRewarded = true;
    }
}

void AdvelaAdsManager::OnSorelAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                              const std::string& message) {
    Logging::Log("Error loading Ad Unit: " + placementId + " - " + error + " - " + message);
    if (placementId == ADVELA_ID.Sorel_Interstitial_ID) {
        Statuses->iAdStatus = AdsLoadingStatus::NoInventory;
        // `Interstitial_HighEcpm` is left alone. After a failed primary load it is already false,
        // so the next `LoadInterstitialAd` asks the second network again.
        Statics->SorelAds = true;
    }
    if (placementId == ADVELA_ID.Sorel_RewardedVideo) {
        Statuses->rAdStatus = AdsLoadingStatus::NoInventory;
        Statics->SorelRewarded = true;
        Logging::Log("Ad_Failed");
    }
}

void AdvelaAdsManager::OnSorelAdsShowFailure(const std::string& placementId, const std::string& error,
                                             const std::string& message) {
    Logging::Log(fmt::format("Second network show failure: {} - {} - {}", placementId, error, message));
    if (placementId == ADVELA_ID.Sorel_Interstitial_ID) {
        Statuses->iAdStatus = AdsLoadingStatus::Loaded;
        Statics->SorelAds = false;
        // The format goes back to the primary network, but no load starts here. For the rewarded
        // video, the next `ShowRewardedVideo` finds no loaded primary advert and requests one.
        Statics->Interstitial_HighEcpm = true;
    }
    if (placementId == ADVELA_ID.Sorel_RewardedVideo) {
        Statuses->rAdStatus = AdsLoadingStatus::Loaded;
        Statics->SorelRewarded = false;
        Statics->RewardVideo_High_Ecpm = true;
    }
}

void AdvelaAdsManager::OnSorelAdsShowComplete(const std::string& placementId, Completion completionState) {
    if (placementId == ADVELA_ID.Sorel_Interstitial_ID) {
        Statuses->iAdStatus = AdsLoadingStatus::NotLoaded;
        Statics->SorelAds = false;
        Statics->Interstitial_HighEcpm = true;
        Logging::Log("Ad_completed");
    }
    // The interstitial finishes in any completion state, but the rewarded video must be
    // `Completed`. In any other state it pays nothing and the second network stays its source.
    if (placementId == ADVELA_ID.Sorel_RewardedVideo && completionState == Completion::Completed) {
        Statics->SorelRewarded = false;
        Statics->RewardVideo_High_Ecpm = true;
        PayReward();
        Logging::Log("Ad_completed");
        // The flags point to the primary network only until this load succeeds:
        // `OnSorelAdsAdLoaded` then turns them back, and the next rewarded video comes from the
        // second network again.
        Second().Load(ADVELA_ID.Sorel_RewardedVideo, SecondListener());
    }
}

// Takes the format before the unit, while `SendAdImpression` takes the unit first; both are
// strings, so the compiler would not notice a swap. Nothing is sent until the analytics service is
// initialized. The amount stays in micro-units: 2500 goes out as 2500.0, not as 0.0025.
void AdvelaAdsManager::ReportPaid(const std::string& format, const std::string& unit, const char* eventName,
                                  const PaidValue& value) {
    if (!*tallyhubcall::tallyhubInitialized) return;
    SendAdImpression(unit, format, static_cast<double>(value.Micros));
    if (const Ref<tallyhubcall> analytics = tallyhubcall::Instance()) analytics->Event(eventName);
}

}  // namespace Game
