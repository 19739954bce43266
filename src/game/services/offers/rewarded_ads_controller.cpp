/*
 * Checks the connection before passing a player's request on to `ADsShower`: offline it shows the
 * connection's message, and with `adShow` off the request ends without a word.
 */
#include "game/services/offers/rewarded_ads_controller.h"

#include "game/services/ads_shower.h"
#include "game/services/online/check_internet_connection.h"
#include "game/services/online/tallyhubcall.h"

namespace Game {

void RewardedAdsController::OnCreate() {
    Host().MakePersistent();
    RegisterInstance();
}

void RewardedAdsController::ShowRewarded() {
    const Ref<CheckInternetConnection> connection = CheckInternetConnection::Instance();
    if (!connection || !connection->IsInternetConnected) {
        if (connection) connection->ToastMsg();
        return;
    }
    if (*tallyhubcall::adShow) ADsShower::ShowRewarded();
}

}  // namespace Game
