#include "game/economy/shop/on_enable_shop.h"

namespace Game {

void OnEnableShop::OnEnable() {
    if (HUDCanvas) HUDCanvas->SetActive(false);
    // TODO(services): show an interstitial advert (ADsShower::ShowInterstital).
}

void OnEnableShop::OnDisable() {
    if (HUDCanvas) HUDCanvas->SetActive(true);
}

}  // namespace Game
