#include "game/core/behaviours/hide_me.h"

namespace Game {

void HideMe::OnFrame() {
    // TODO(vehicles): read PlayerInteractionsManager's sitInVehicle.
    const bool sitsInVehicle = false;
    if (sitsInVehicle == isHiden) return;
    isHiden = sitsInVehicle;
    for (const Ref<Object>& model : Models) model->SetActive(!isHiden);
}

}  // namespace Game
