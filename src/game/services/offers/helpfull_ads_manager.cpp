/*
 * Carries an offer of help from the question to its answer. `OfferAssistance` stores the help and
 * the callback and shows the panel; a yes goes through `SelectionChoosed` to the advert, whose
 * outcome comes back through `AdvertPaid` or `AdvertMissed`. `Callback` queues that outcome for
 * the main thread, where the help is given and `Resolve` answers the caller. `lastHelpfulAds` and
 * `lastCallback` hold the open offer between these steps, and `waitsForAdvert` lets a report
 * through only while an accepted offer waits.
 */
#include "game/services/offers/helpfull_ads_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "game/core/main_thread_executer.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/services/online/check_internet_connection.h"
#include "game/services/online/tallyhubcall.h"
#include "game/ui/screen/universal_yes_no_panel.h"

namespace Game {

void HelpfullAdsManager::OnCreate() {
    ReplaceInstance();
    helps = Host().GetAllInChildren<HelpfulAds>(Inactive::Include);
    // Starts a full interval in the past, so the first offer need not wait: created at 5 with a
    // length of 60, this is -55, and 5 >= -55 + 60 holds.
    lastHelpTime = Time::Now() - HelpTimerLength;
}

bool HelpfullAdsManager::IsHelpReady() const {
    // With adverts switched off a yes could bring nothing, and the offer would only stop the game.
    return IsReady && *tallyhubcall::adShow && Time::Now() >= lastHelpTime + HelpTimerLength;
}

Ref<HelpfulAds> HelpfullAdsManager::GetAdsByType(HelpfullAdsType type) const {
    const auto found =
        std::ranges::find_if(helps, [type](const Ref<HelpfulAds>& help) { return help && help->HelpType() == type; });
    return found == helps.end() ? nullptr : *found;
}

void HelpfullAdsManager::OfferAssistance(HelpfullAdsType type, Answer callback) {
    // Declined or not, an offer waits its time: the callers ask every step while the trouble lasts.
    if (!IsHelpReady()) {
        if (callback) callback(false);
        return;
    }
    // Cleared before the lookup, so a throw below leaves no earlier help behind.
    lastHelpfulAds = nullptr;
    const Ref<HelpfulAds> help = GetAdsByType(type);
    if (!help)
        throw std::runtime_error(
            fmt::format("HelpfullAds for {} type not found!", boost::describe::enum_to_string(type, "")));
    lastHelpfulAds = help;
    lastCallback = std::move(callback);
    waitsForAdvert = false;
    const Ref<HelpfullAdsManager> self = this;
    UniversalYesNoPanel::Instance()->DisplayOffer(
        "", help->Message,
        [self] {
            if (self) self->SelectionChoosed(true);
        },
        [self] {
            if (self) self->SelectionChoosed(false);
        });
}

void HelpfullAdsManager::SelectionChoosed(bool accepted) {
    // The interval runs from the answer, not the question, for yes and no alike: answered at 100,
    // the next offer can come at 160.
    lastHelpTime = Time::Now();
    if (!accepted) return Resolve(false);
    // Set before the advert is asked for, so that a report arriving during that call still finds
    // the offer waiting.
    waitsForAdvert = true;
    const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny();
    const Ref<CheckInternetConnection> connection = CheckInternetConnection::InstanceIfAny();
    // Offline the controller only says so: the offer ends unanswered, not left waiting.
    const bool shows = adverts && connection && connection->IsInternetConnected;
    if (adverts) adverts->ShowRewarded();
    if (!shows) Callback(AdsResult::Failed);
}

void HelpfullAdsManager::AdvertPaid() {
    const Ref<HelpfullAdsManager> manager = InstanceIfAny();
    if (manager && manager->waitsForAdvert) manager->Callback(AdsResult::Finished);
}

void HelpfullAdsManager::AdvertMissed() {
    const Ref<HelpfullAdsManager> manager = InstanceIfAny();
    if (manager && manager->waitsForAdvert) manager->Callback(AdsResult::Failed);
}

void HelpfullAdsManager::Callback(AdsResult result) {
    // An advert pays once; what it reports after that belongs to no offer.
    waitsForAdvert = false;
    const Ref<HelpfullAdsManager> self = this;
    MainThreadExecuter::Instance()->Run([self, result] {
        if (self) self->CallbackResolver(result);
    });
}

void HelpfullAdsManager::CallbackResolver(AdsResult result) {
    const bool given = result == AdsResult::Finished && lastHelpfulAds;
    if (given) lastHelpfulAds->HelpAccepted();
    Resolve(given);
}

void HelpfullAdsManager::Resolve(bool given) {
    lastHelpfulAds = nullptr;
    // The member is emptied before the call, so the callback runs once and may itself store a new
    // one through another offer.
    if (const Answer callback = std::exchange(lastCallback, {})) callback(given);
}

}  // namespace Game
