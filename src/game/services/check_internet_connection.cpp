/*
 * Shows a connection message for `kMessageTime` and then hides it, from an object that outlives
 * scene changes; a missing message object is skipped.
 */
#include "game/services/check_internet_connection.h"

namespace Game {

void CheckInternetConnection::OnCreate() {
    Host().MakePersistent();
    RegisterInstance();
}

void CheckInternetConnection::ToastMsg() {
    if (internetMsg) internetMsg->SetActive(true);
    CallAfter(kMessageTime, &CheckInternetConnection::DeActiveText);
}

void CheckInternetConnection::DeActiveText() {
    if (internetMsg) internetMsg->SetActive(false);
}

}  // namespace Game
