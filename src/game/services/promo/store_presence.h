#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/online/store.h"
#include "engine/ui/text.h"
#include "game/game.h"

// The small screens around the game's store presence: rating, privacy consent and following the maker's pages.

namespace Game {

/// Asks the store for its in-app review and shows it.
struct ReviewRequester {
    /// The client's state, shared with its answers, which may come after the routine has died.
    struct ReviewClient {
        bool Answered = false;
        bool Ok = false;
        Online::Review::Ticket Ticket;
        bool Finished = false;
    };

    Routine RequestReviews();

    std::shared_ptr<ReviewClient> _reviewManager;
    std::optional<Online::Review::Ticket> _playReviewInfo;
};

/// Stars, then the store's in-app review for five of them.
class RateUs : public Component, public ReviewRequester {
public:
    static constexpr const char* kRatedKey = "RateUs";

    std::vector<Ref<Object>> goldstars;  ///< The lit stars, in order.
    Ref<Object> reviewBtn;
    Ref<Object> thanksPanel;
    int tempNum = 0;  ///< The last chosen number of stars.

    /// Lights exactly the first `num` stars, so choosing fewer after more shows what will be sent.
    void RateStar(int num);
    void SendReview();

    /// Whether the player has sent a rating, so that the popup is offered no more.
    static bool HasRated();

private:
    // The popup takes the keys and the middle of the screen, so the game waits behind it as behind any dialog.
    void OnEnable() override;
    void OnDisable() override;

    bool pausedGame = false;
};

/// The same review request, which nothing in the game starts.
class rmanger : public Component, public ReviewRequester {};

/// The consent panel of the first screen. Every wake adds a wheel spin.
class PrivacyPolicy : public Component {
public:
    static constexpr const char* kAcceptedKey = "PPAccepted";
    static constexpr const char* kNotAccepted = "No";
    static constexpr const char* kAccepted = "Accepted";
    static constexpr const char* kSpinsKey = "Spins";

    Ref<Object> ppPanel;
    /// What leads on from the first screen.
    Ref<Object> switchScene;

    /// Whether the player has answered the consent panel.
    static bool IsAccepted();

    void PrivacyPolicyAccepted();
    /// Accept's full action: the consent, then on to the next screen.
    void AcceptAndGoOn();
    void PP();
    /// Shows the privacy policy in the player's browser: by default the page that comes with the game. When it cannot
    /// be shown, the player is told so.
    static bool OpenPolicy(std::string_view address = {});
    static constexpr const char* kNotOpened = "The privacy policy could not be opened: no web browser answered.";

private:
    void OnCreate() override;
};

namespace FollowUs {

/// Pays a one-time money bonus for opening the maker's pages.
class FollowUs : public Component {
public:
    static constexpr const char* kBonusKey = "SocialBonus";

    int bonus = 2000;
    Ref<Ui::Text> bonusText;

    static bool BonusUsed();
    static void SetBonusUsed(bool used);

    void ChangeText();
    void openVkPage();
    void openFBPage();

private:
    void OnStart() override { ChangeText(); }
    void OpenPage(std::string_view setting);
};

}  // namespace FollowUs

/// The promotion addresses that the service settings may replace.
namespace PromoAddresses {
inline constexpr const char* kPrivacyPolicy = "privacyPolicy";
inline constexpr const char* kFirstSocialPage = "socialPageOne";
inline constexpr const char* kSecondSocialPage = "socialPageTwo";
inline constexpr const char* kStore = "store";
}  // namespace PromoAddresses

/// The store's web product page of a game.
std::string StorePage(std::string_view id, std::string_view query = {});

}  // namespace Game
