/*
 * Opening shows the weapon panel, pauses the game and hides the advert banner; closing undoes all
 * three. CanOpen guards the opening alone.
 */
#include "game/ui/weapons/choose_weapon_panel.h"

#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/services/network/advela_ads_manager.h"
#include "game/ui/screen/ui_game.h"

namespace Game {

bool ChooseWeaponPanel::CanOpen() const {
    const Ref<Player> hero = player ? player : PlayerManager::Instance()->Player;
    // A scene without this manager counts as one where he is not in a vehicle.
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::InstanceIfAny();
    if (!hero || (interactions && interactions->inVehicle)) return false;
    return !hero->CurrentRagdoll() && !hero->isDinoActive && !hero->isHorseActive && !hero->isDragonActive;
}

void ChooseWeaponPanel::OpenPanel() {
    // Refused before anything changes, so a rejected call leaves neither a pause nor a hidden
    // banner.
    if (!CanOpen()) return;
    Host().SetActive(true);
    UIGame::Instance()->Pause();
    if (const Ref<AdvelaAdsManager> ads = AdvelaAdsManager::Instance()) ads->HideBanner();
}

void ChooseWeaponPanel::ClosePanel() {
    Host().SetActive(false);
    UIGame::Instance()->Resume();
    if (const Ref<AdvelaAdsManager> ads = AdvelaAdsManager::Instance()) ads->ShowBanner();
}

}  // namespace Game
