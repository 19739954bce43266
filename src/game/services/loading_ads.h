#pragma once

#include "game/services/network/handler.h"

namespace Game {

/// The full-screen overlay that stands for a moment before and after a loading-screen interstitial.
class LoadingAds : public Component {
public:
    static constexpr float kShowAfter = 1.5f;  ///< Seconds from the overlay's appearance to the advert.
    static constexpr float kStepTime = 0.1f;   ///< Seconds between the advert, its successor's request and the end.

    Ref<Handler> handler;
    /// What the last loading-screen request asked to run after its advert; kept after use.
    static inline PerRun<Handler::AfterLoading> Notify;

private:
    void OnEnable() override;
    void ShowAd();
    void AfterAd();
    void Hide();
};

}  // namespace Game
