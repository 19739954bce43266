/*
 * Runs the rating popup, the consent panel and the follow bonus, and builds store page addresses.
 * Each screen keeps its answer under a key of its own, so that later runs can tell a rating, a
 * consent or a paid bonus. The rating popup also holds the game paused while it is enabled, and
 * hands five-star ratings on to the store's review flow, which is awaited through flags set by its
 * callbacks.
 */
#include "game/services/promo/store_presence.h"

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/online/services.h"
#include "engine/storage/storage.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/gameplay_utils.h"
#include "game/services/online/tallyhubcall.h"
#include "game/services/online/toast_msg.h"

namespace Game {
namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

char Hex(int digit) { return "0123456789ABCDEF"[digit]; }

/// Anything but letters, digits and -._~ is escaped, so a downloaded id cannot change the address around it.
std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    // Unsigned, because isalnum must not get a negative value and the shift must give a digit from
    // 0 to 15. For example '&' is 0x26, so "a&b" becomes "a%26b".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += {'%', Hex(c >> 4), Hex(c & 15)};
        }
    }
    return encoded;
}

}  // namespace

// Only the id is escaped; the query is appended as it stands and must bring its own separator, as
// in "&hl=en".
std::string StorePage(std::string_view id, std::string_view query) {
    return fmt::format("{}/store/apps/details?id={}{}", Online::Services::Promotion(PromoAddresses::kStore),
                       PercentEncoded(id), query);
}

void RateUs::RateStar(int num) {
    tempNum = num;
    for (std::size_t i = 0; i < goldstars.size(); ++i) Show(goldstars[i], static_cast<int>(i) < num);
    Show(reviewBtn, true);
    tallyhubcall::LogGAEvent(fmt::format("User Give {} Stars", num));
}

void RateUs::SendReview() {
    // Written before the store is asked, so the rating counts as given even when the review flow
    // fails.
    Storage::SetInt(kRatedKey, 1);
    if (tempNum == 5) StartRoutine(RequestReviews());
    Show(thanksPanel, true);
}

Routine ReviewRequester::RequestReviews() {
    // The routine and both callbacks hold this object themselves, so a second request that
    // replaces _reviewManager does not disturb the first.
    const auto client = _reviewManager = std::make_shared<ReviewClient>();
    Online::Review::RequestFlow([client](bool ok, Online::Review::Ticket ticket) {
        client->Answered = true;
        client->Ok = ok;
        client->Ticket = ticket;
    });
    co_await Until([&client] { return client->Answered; });
    if (!client->Ok) co_return;
    _playReviewInfo = client->Ticket;
    Online::Review::LaunchFlow(*_playReviewInfo, [client] { client->Finished = true; });
    co_await Until([&client] { return client->Finished; });
    _playReviewInfo.reset();
}

bool RateUs::HasRated() { return Storage::GetInt(kRatedKey) != 0; }

void RateUs::OnEnable() {
    // A game that is already paused is left to whoever paused it: pausedGame stays false, and
    // closing the popup does not resume it.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    pausedGame = true;
}

void RateUs::OnDisable() {
    if (std::exchange(pausedGame, false)) GameplayUtils::ResumeGame();
}

// Any stored text other than "No" counts as consent.
bool PrivacyPolicy::IsAccepted() { return Storage::GetText(kAcceptedKey, kNotAccepted) != kNotAccepted; }

void PrivacyPolicy::OnCreate() {
    Storage::SetInt(kSpinsKey, AddClamped(Storage::GetInt(kSpinsKey), 1));
    const bool accepted = IsAccepted();
    // One of the two is shown, never both: the way on stays shut until consent is stored.
    Show(ppPanel, !accepted);
    Show(switchScene, accepted);
}

void PrivacyPolicy::PrivacyPolicyAccepted() {
    Show(ppPanel, false);
    Storage::SetText(kAcceptedKey, kAccepted);
}

void PrivacyPolicy::AcceptAndGoOn() {
    PrivacyPolicyAccepted();
    Show(switchScene, true);
}

void PrivacyPolicy::PP() { OpenPolicy(); }

bool PrivacyPolicy::OpenPolicy(std::string_view address) {
    // The player asked to read it: unlike the store's and the social pages, it is shown in his browser.
    const bool opened =
        Device::OpenLink(address.empty() ? Online::Services::Promotion(PromoAddresses::kPrivacyPolicy) : address);
    if (opened) return true;
    Log::Warning("The privacy policy was not shown");
    if (const Ref<ToastMsg> toast = ToastMsg::Instance()) toast->OpenMe(kNotOpened);
    return false;
}

namespace FollowUs {

bool FollowUs::BonusUsed() { return BaseProfile::ResolveValue(kBonusKey, false); }
void FollowUs::SetBonusUsed(bool used) { BaseProfile::StoreValue(used, kBonusKey); }

void FollowUs::ChangeText() {
    if (bonusText) bonusText->Value = BonusUsed() ? "Follow us" : "Follow us to get bonuses 2000";
}

void FollowUs::openVkPage() { OpenPage(PromoAddresses::kFirstSocialPage); }
void FollowUs::openFBPage() { OpenPage(PromoAddresses::kSecondSocialPage); }

void FollowUs::OpenPage(std::string_view setting) {
    Online::OpenAddress(Online::Services::Promotion(setting));
    if (!BonusUsed()) {
        // Both pages share this flag, so only the first one opened pays: 500 becomes 2500 with a
        // bonus of 2000, and the other page then adds nothing.
        SetBonusUsed(true);
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + bonus);
        PlayerInfoManager::StorePlainMoney();
    }
    // Comes after the flag is set, so the text drops its offer at once.
    ChangeText();
}

}  // namespace FollowUs
}  // namespace Game
