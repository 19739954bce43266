/*
 * Loads, shows and hides the left, right and medium banners through one set of routines, each
 * driven by a constant table of member pointers. A load asks for the higher-price unit while its
 * serving flag is set; a failure there moves the flags to the lower unit and fires the fallback
 * event, which runs the same load again. The flags live behind Statics and the load states behind
 * Statuses, while the manager holds the views, so showing a banner picks its view from the flags.
 */
#include "game/services/network/advela_ads_manager.h"
#include "game/services/network/logging.h"
#include "game/services/online/tallyhubcall.h"

namespace Game {

using namespace Engine::Adverts;
using Manager = AdvelaAdsManager;

// Holds pointers to members, not values, so the shared routines read the current flags and views
// on each use. The slot must outlive every view made from it, because the view's callbacks keep a
// reference to it.
const Manager::BannerSlot Manager::kLeftBanner{
    .Higher = &Manager::SmallBanner_L_Medium_Ecpm,
    .Lower = &Manager::SmallBanner_L_Low_ECPM,
    .HigherUnit = &ADVelaID::SmallBanner_L_Medium_Ecpm,
    .LowerUnit = &ADVelaID::Small_banners_L_Low_Ecpm,
    .Size = BannerSize::Standard,
    .Position = BannerPosition::TopLeft,
    .HigherServes = &Serving::FirstBanner_Medium_Ecpm,
    .LowerServes = &Serving::FirstBanner_Low_Ecpm,
    .IsLoaded = &Serving::isSmallBannerLoadedFirst,
    .Status = &LoadStatuses::smallBannerStatus,
    .FailedStatus = AdsLoadingStatus::NoInventory,
    .Fallback = &Serving::First_Small_Banner_Low_Ecpm,
    .Reload = &Manager::Load_Left_SmallBanner,
    .HigherPaidEvent = "PaidEvent_Banner_Low_LeftOnPaidEvent",
    .LowerPaidEvent = "PaidEvent_BannerLow_Left_OnPaidEvent",
};

// Has its own flags, status and fallback event, so the right banner can drop to its lower unit
// while the left one still uses the higher.
const Manager::BannerSlot Manager::kRightBanner{
    .Higher = &Manager::SmallBanner_R_Medium_Ecpm,
    .Lower = &Manager::SmallBanner_R_Low_ECPM,
    .HigherUnit = &ADVelaID::SmallBanner_R_Medium_Ecpm,
    .LowerUnit = &ADVelaID::Small_banners_R_Low_Ecpm,
    .Size = BannerSize::Standard,
    .Position = BannerPosition::TopRight,
    .HigherServes = &Serving::SecondBanner_Medium_Ecpm,
    .LowerServes = &Serving::SecondBanner_Low_Ecpm,
    .IsLoaded = &Serving::isSmallBannerLoadedSecond,
    .Status = &LoadStatuses::small2ndBannerStatus,
    .FailedStatus = AdsLoadingStatus::NoInventory,
    .Fallback = &Serving::Second_Small_banner_Low_Ecpm,
    .Reload = &Manager::Load_Right_SmallBanner,
    .HigherPaidEvent = "PaidEvent_BannerMedRightSide_OnPaidEvent",
    .LowerPaidEvent = "PaidEvent_BannerMedRightSide_OnPaidEvent",
};

// The MediumRectangle size makes ShowBannerOf skip its steps for small banners, and a failed load
// leaves NotLoaded here, not NoInventory. Position only places the new view; ShowMediumBanner
// passes on the caller's position.
const Manager::BannerSlot Manager::kMediumBanner{
    .Higher = &Manager::MediumBannerMediumEcpm,
    .Lower = &Manager::MediumBannerLowEcpm,
    .HigherUnit = &ADVelaID::MediumBanner_Medium_Ecpm,
    .LowerUnit = &ADVelaID::MediumBanner_Low_Ecpm,
    .Size = BannerSize::MediumRectangle,
    .Position = BannerPosition::BottomLeft,
    .HigherServes = &Serving::MediumBanner_Medium_Ecpm,
    .LowerServes = &Serving::MediumBanner_Low_Ecpm,
    .IsLoaded = &Serving::isMediumBannerLoaded,
    .Status = &LoadStatuses::mediumBannerStatus,
    .FailedStatus = AdsLoadingStatus::NotLoaded,
    .Fallback = &Serving::MediumbannerLowEcpm,
    .Reload = &Manager::LoadMediumBanner,
    .HigherPaidEvent = "PaidEvent_MediumBannerMed_OnPaidEvent",
    .LowerPaidEvent = "PaidEvent_MediumBannerLow_OnPaidEvent",
};

void Manager::LoadBanner(const BannerSlot& slot) {
    Serving& serving = *Statics;
    if (serving.*slot.IsLoaded || IsBannerReady(slot) || !CanLoad()) return;
    // The higher unit wins when both flags are set. The choice is fixed here and copied into the
    // callbacks, since the flags may change before an answer arrives.
    const bool higher = serving.*slot.HigherServes;
    if (!higher && !(serving.*slot.LowerServes)) return;
    Banner& view = this->*(higher ? slot.Higher : slot.Lower);
    // The slot's handle is about to be overwritten; without this the former view could no longer
    // be hidden or destroyed from here.
    if (view) view->Destroy();
    view = Primary().CreateBanner(ADVELA_ID.*(higher ? slot.HigherUnit : slot.LowerUnit), slot.Size, slot.Position);

    // The callbacks run later, so each one tests this reference before it touches the manager.
    const Ref<Manager> self = this;
    view->Loaded = [self, &slot, higher] {
        if (self) self->OnBannerLoaded(slot, higher);
    };
    view->FailedToLoad = [self, &slot, higher](const std::string& error) {
        if (!self) return;
        Logging::Log(fmt::format("Banner failed to load: {}", error));
        self->OnBannerFailed(slot, higher);
    };
    view->Paid = [self, &slot, higher](const PaidValue& value) {
        if (!self) return;
        self->ReportPaid("Banner", self->ADVELA_ID.*(higher ? slot.HigherUnit : slot.LowerUnit),
                         higher ? slot.HigherPaidEvent : slot.LowerPaidEvent, value);
    };
    // Added before Load, so that a failure finds the handler in place however soon it is reported.
    // The lower unit adds none, as there is nothing further to fall back to.
    if (higher) (serving.*slot.Fallback).Add(this, slot.Reload);
    view->Load();
    // A banner loads hidden, and shows only when asked.
    view->Hide();
}

void Manager::OnBannerLoaded(const BannerSlot& slot, bool higher) {
    Serving& serving = *Statics;
    *Statuses.*slot.Status = AdsLoadingStatus::Loaded;
    serving.*slot.IsLoaded = true;
    // The higher unit has answered, so its reload handler must go; left behind, it would still run
    // on a later firing of this event.
    if (higher) (serving.*slot.Fallback).Remove(this, slot.Reload);
}

void Manager::OnBannerFailed(const BannerSlot& slot, bool higher) {
    Serving& serving = *Statics;
    // Must be cleared before the fallback fires, because LoadBanner returns at once while this
    // flag is set.
    serving.*slot.IsLoaded = false;
    *Statuses.*slot.Status = slot.FailedStatus;
    // A failed lower unit ends the chain, with no further request from here.
    if (!higher) return;
    // Both flags change before the event is fired: the reload reads them, and with the higher flag
    // still set it would ask for the unit that has just failed.
    serving.*slot.HigherServes = false;
    serving.*slot.LowerServes = true;
    (serving.*slot.Fallback)();
    (serving.*slot.Fallback).Remove(this, slot.Reload);
}

bool Manager::IsBannerReady(const BannerSlot& slot) { return (*Statics).*slot.IsLoaded; }

void Manager::ShowBannerOf(const BannerSlot& slot, BannerPosition position) {
    try {
        Serving& serving = *Statics;
        const bool small = slot.Size == BannerSize::Standard;
        // Hides both price floors first, so a view left from the other floor does not stay on
        // screen beside the chosen one.
        if (small) HideBannerOf(slot);
        if (isAdvelaInitialized) {
            const Banner& view = this->*(serving.*slot.HigherServes ? slot.Higher : slot.Lower);
            if (view) {
                view->Hide();
                view->Show();
                view->SetPosition(position);
            }
        }
        if (small && !(serving.*slot.HigherServes) && !(serving.*slot.LowerServes)) LoadBanner(slot);
    } catch (const std::exception& failure) {
        Logging::Log(failure.what());
    }
}

void Manager::HideBannerOf(const BannerSlot& slot) {
    // Either handle may be empty, since a floor gets its view only when it is first requested.
    for (const Banner& view : {this->*slot.Higher, this->*slot.Lower}) {
        if (view) view->Hide();
    }
}

bool Manager::IsSmallFirstBannerReady() { return IsBannerReady(kLeftBanner); }
void Manager::Load_Left_SmallBanner() { LoadBanner(kLeftBanner); }
void Manager::Show_Left_SmallBanner() { ShowBannerOf(kLeftBanner, kLeftBanner.Position); }
void Manager::Hide_Left_SmallBannerEvent() { HideBannerOf(kLeftBanner); }

bool Manager::IsSecondBannerReady() { return IsBannerReady(kRightBanner); }
void Manager::Load_Right_SmallBanner() { LoadBanner(kRightBanner); }
void Manager::Show_Right_SmallBanner() { ShowBannerOf(kRightBanner, kRightBanner.Position); }
void Manager::Hide_Right_SmallBannerEvent() { HideBannerOf(kRightBanner); }

bool Manager::IsMediumBannerReady() { return IsBannerReady(kMediumBanner); }
void Manager::LoadMediumBanner() { LoadBanner(kMediumBanner); }
void Manager::ShowMediumBanner(BannerPosition position) { ShowBannerOf(kMediumBanner, position); }
void Manager::HideMediumBannerEvent() { HideBannerOf(kMediumBanner); }

void Manager::ShowBanner() {
    // The switch holds back showing only; HideBanner does not look at it, so banners already on
    // screen can still be taken down.
    if (!*tallyhubcall::adShow) return;
    Show_Left_SmallBanner();
    Show_Right_SmallBanner();
}

void Manager::HideBanner() {
    Hide_Left_SmallBannerEvent();
    Hide_Right_SmallBannerEvent();
}

}  // namespace Game
