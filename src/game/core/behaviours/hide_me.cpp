/*
 * Checks every frame whether the hero sits in a vehicle, and switches the models only when the
 * answer changes.
 */
#include "game/core/behaviours/hide_me.h"

#include "game/character/vehicles/player_interactions_manager.h"

namespace Game {

void HideMe::OnFrame() {
    const Ref<PlayerInteractionsManager> vehicles = PlayerInteractionsManager::Instance();
    // Without a manager he counts as on foot.
    const bool sitsInVehicle = vehicles && vehicles->sitInVehicle;
    if (sitsInVehicle == isHiden) return;
    isHiden = sitsInVehicle;
    for (const Ref<Object>& model : Models) model->SetActive(!isHiden);
}

}  // namespace Game
