#pragma once

#include "game/core/singleton.h"

namespace Game {

class ButtonHandler;

/// Brings the advert caller up every `delay` seconds, unless a panel is in the way, and the rate-us prompt every
/// `rateUsDelay` seconds until the player has rated the game.
class AdsTimer : public Component {
public:
    /// Seconds of game time between two looks for a clear screen, when the rate-us prompt found another panel up.
    static constexpr float kRateUsRetry = 5;

    float delay = 180;             ///< Seconds of game time.
    float rateUsDelay = 600;       ///< Seconds of game time.
    Ref<ButtonHandler> sprintBtn;  ///< Let go of, so that he does not run on under the caller.
    Ref<Object> adsCaller;
    Ref<Object> rateUs;
    std::vector<Ref<Object>> panels;  ///< While one of these is open, the caller and the rate-us prompt stay away.

    void CallAd();
    void RateUs();

private:
    void OnStart() override;
    /// A caller that came first makes way for a panel that opens over it: the hero falling, the pause, the map.
    void OnFrame() override;
    /// Shows the prompt once no panel and no advert caller is up, looking again now and then until then.
    void OfferRateUs();
    bool IsPanelOpen() const;
};

/// The offer that `AdsTimer` brings up: an advert, or free coins or gems for a rewarded one.
class Adscaller_Dravlock : public Component {
public:
    static constexpr float kDelay = 3;  ///< Real seconds of the loading overlay.

    Ref<Object> Loading;
    std::vector<Ref<Object>> panels;  ///< The first is the one shown.
    int tempNum = 0;

    void ShowAd();
    void FreeCoins();
    void FreeGems();
    /// The overlay for a moment, then an interstitial.
    Routine Delay();

private:
    void OnEnable() override;
    void CloseAll();
};

/// On a panel whose opening brings an interstitial: after a short loading overlay, at most once every 10 s.
class AdsCallerOnPause : public Component {
public:
    static constexpr float kWait = 3;       ///< Real seconds of the overlay; the game is paused meanwhile.
    static constexpr float kCoolDown = 10;  ///< Seconds of game time between two adverts.

    Ref<Object> Loading;  ///< Takes all input while it shows.
    float tempTime = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowAfterLoading();
    void ShowLoading(bool shown);

    /// Whether the back key was live before the overlay took it; set only while the overlay holds it.
    std::optional<bool> backKeyWasActive;
};

/// The medium banner, while its object is shown.
class BannerRectCaller : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

/// An interstitial every time its object appears.
class IntAdOnEnable : public Component {
    void OnEnable() override;
};

/// A button's interstitial.
class IntAdThrower : public Component {
public:
    void ShowAd();
};

/// A button's rewarded advert, paying whatever is asked for already.
class RewardedAds : public Component {
public:
    void Click();
};

/// Keeps the first advert object of a run, for the whole run, and takes away any later one.
class AdsPrefabController : public Component {
public:
    static bool& created();

private:
    void OnCreate() override;
};

/// Takes its object away a moment after it appears.
class DestroyAdsLoadPannel : public Component {
public:
    static constexpr float kDelay = 0.3f;  ///< Seconds.

private:
    void OnEnable() override { Host().Destroy(kDelay); }
};

/// Sits on the level-complete panel; the panel's own hook brings its advert, so this has nothing of its own to do.
class BannerOnLevelComplete : public Component {};

/// Whether adverts are wanted at all, kept in the profile.
class AdsProfiler {
public:
    static bool AdsEnabled();
    static void SetAdsEnabled(bool value);
};

}  // namespace Game
