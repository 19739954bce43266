#pragma once

#include <memory>

#include "engine/device/calendar.h"
#include "engine/online/adverts_network.h"
#include "game/game.h"

namespace Game {

/// The full-screen advert that shows 5 s after start and whenever the player comes back to the game, unless the game
/// has just shown one of its own. A load that finds no advert above its price floor tries the next lower floor.
/// Lives for the whole run.
class AppOpenAdManager : public Component {
public:
    enum class CurrentPerority { High = 0, Medium = 1, Low = 2 };

    static constexpr float kFirstShowDelay = 5;      ///< Seconds from start.
    static constexpr float kShowInterval = 1;        ///< Seconds from one show to the next that may come.
    static constexpr float kOffShowingDelay = 0.5f;  ///< Seconds.
    static constexpr auto kMaxAdAge = std::chrono::hours(4);
    static constexpr auto kFloorNotMet = "No ads meet eCPM floor";

    std::string HIGH_AD_UNIT_ID, MED_AD_UNIT_ID, ALLPRICE_AD_UNIT_ID;
    CurrentPerority currentPerority = CurrentPerority::High;
    std::string CURRENT_AD_UNIT_ID;
    std::shared_ptr<Engine::Adverts::FullScreenAdvert> ad;
    Moment loadTime;
    bool toggle = true;  ///< A show is allowed.

    /// An app-open advert is on screen.
    static inline PerRun<bool> isShowingAd;
    /// The game has just shown a full-screen advert of its own: the next return to the game shows none.
    static inline PerRun<bool> isInterstialAdPresent;
    static inline Ref<AppOpenAdManager> instance;

    /// Shows the loaded advert, or starts a load when there is none.
    void ShowAppOpenAd();
    void LoadAd();
    /// Loaded, less than 4 hours ago.
    bool IsAdAvailable() const;
    void OffShowingAds() { *isShowingAd = false; }
    void AppOpenToggle() { toggle = true; }
    /// Makes a bare manager when there is none.
    static Ref<AppOpenAdManager> Instance();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void ResetToHighest();
    void OnLoadFailed(const std::string& error);
    void Bind(Engine::Adverts::FullScreenAdvert& advert);
    void OnAdDismissed();
    void ReportPaid(const Engine::Adverts::PaidValue& value);
    Routine ShowOnceConsented();

    std::shared_ptr<Engine::Adverts::FullScreenAdvert> requested;
    bool waitingForConsent = false;
};

}  // namespace Game
