/*
 * Opens and shuts the supply of adverts around a test step. Opening sets the local network, the
 * remote switch and the connection before it asks for loads; shutting clears the switch alone, so
 * the network stays filled.
 */
#include "support/adverts.h"

#include "engine/online/adverts_local.h"
#include "game/services/network/advela_ads_manager.h"
#include "game/services/online/check_internet_connection.h"
#include "game/services/online/tallyhubcall.h"

namespace Testing {

void OpenAdverts(GameDriver& game) {
    Adverts::Local().SetFilling(true);
    *Game::tallyhubcall::adShow = true;
    Game::CheckInternetConnection::Instance()->IsInternetConnected = true;
    Game::AdvelaAdsManager& adverts = *Game::AdvelaAdsManager::Instance();
    // Filling has to be on by now, since a load fails while the local network has nothing to give.
    adverts.LoadRewardedVideo();
    adverts.LoadRewardedInterstitial();
    adverts.LoadInterstitialAd();
    game.RunFrames(3);
}

void WatchAdvert(GameDriver& game) {
    constexpr auto kClose = "AdvertCard/Corner/Close";
    game.WaitUntil([&] { return game.Shows(kClose); }, 8s);
    game.Click(kClose);
    game.Wait(200ms);
}

void ShutAdverts() { *Game::tallyhubcall::adShow = false; }

void ReviveWithAdvert(GameDriver& game, std::string_view button) {
    OpenAdverts(game);
    game.Click(button);
    WatchAdvert(game);
    ShutAdverts();
}

}  // namespace Testing
