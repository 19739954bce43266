#pragma once

#include "game/core/singleton.h"
#include "game/services/offers/helpful_ads.h"

namespace Game {

/// Offers the player help for a rewarded advert when he is in trouble, at most once every `HelpTimerLength`. The
/// helps are its children, one component for each kind.
class HelpfullAdsManager : public Component, public Singleton<HelpfullAdsManager> {
public:
    using Answer = std::function<void(bool)>;

    float HelpTimerLength = 60;  ///< Seconds of game time between two offers.
    bool IsReady = true;         ///< Offers are made at all.

    /// Whether an offer may be made now; the free-money buttons ask it too.
    bool IsHelpReady() const;
    /// Asks the player whether he wants this help. `callback` gets true once the help is given, false when he
    /// declines, no offer can be made now or the advert does not pay. Throws for a kind that the scene lacks.
    void OfferAssistance(HelpfullAdsType type, Answer callback = {});
    /// Completes the current offer with its advert's result, on the main thread.
    void Callback(AdsResult result);
    /// The first help of that kind, or none.
    Ref<HelpfulAds> GetAdsByType(HelpfullAdsType type) const;

    /// The rewarded advert has paid; an accepted offer that waits for it is given.
    static void AdvertPaid();
    /// The rewarded advert was not shown, or closed without paying.
    static void AdvertMissed();

private:
    void OnCreate() override;
    void SelectionChoosed(bool accepted);
    void CallbackResolver(AdsResult result);
    /// Calls the offer's callback once.
    void Resolve(bool given);

    std::vector<Ref<HelpfulAds>> helps;
    float lastHelpTime = 0;
    Answer lastCallback;
    Ref<HelpfulAds> lastHelpfulAds;
    bool waitsForAdvert = false;
};

}  // namespace Game
