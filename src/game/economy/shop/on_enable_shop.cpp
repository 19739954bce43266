/*
 * Hides the head-up display while enabled, and requests an interstitial each time it is enabled.
 */
#include "game/economy/shop/on_enable_shop.h"
#include "game/services/ads_shower.h"

namespace Game {

void OnEnableShop::OnEnable() {
    if (HUDCanvas) HUDCanvas->SetActive(false);
    ADsShower::ShowInterstital(false);
}

void OnEnableShop::OnDisable() {
    if (HUDCanvas) HUDCanvas->SetActive(true);
}

}  // namespace Game
