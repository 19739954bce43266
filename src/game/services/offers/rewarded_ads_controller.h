#pragma once

#include "game/core/singleton.h"

namespace Game {

/// The way in for every rewarded advert that a player asks for. Lives for the whole run.
///
///     GlobalContants->isWatchVideoMoney = true;
///     if (const auto ads = RewardedAdsController::Instance()) ads->ShowRewarded();
///
/// Set the request flag first: when the advert pays, `Data_Dravlock::RewardedAdWatched` grants every flag that is set
/// and clears it. A request that shows nothing (no connection, adverts switched off, nothing loaded) leaves its flag
/// set, and the next advert that pays grants it too.
class RewardedAdsController : public Component, public Singleton<RewardedAdsController> {
public:
    /// Without a connection shows the no-internet message instead.
    void ShowRewarded();

private:
    void OnCreate() override;
};

}  // namespace Game
