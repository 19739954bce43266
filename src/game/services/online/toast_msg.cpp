#include "game/services/online/toast_msg.h"

namespace Game {

void ToastMsg::OpenMe(std::string msg) {
    if (toastObj) {
        // Over whatever card is up, such as the consent panel of the first screen.
        toastObj->MoveToLastSibling();
        toastObj->SetActive(true);
    }
    if (toastText) toastText->Value = std::move(msg);
    CallAfter(kShowTime, &ToastMsg::Deactivate);
}

void ToastMsg::Deactivate() {
    if (toastObj) toastObj->SetActive(false);
}

}  // namespace Game
