#pragma once

#include "game/economy/preview/preview_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "support/game_driver.h"

namespace Testing {

/// Opens the city's shop by its key, once its preview room stands and the city's controls have had a frame or two.
inline void OpenShopByKey(GameDriver& game) {
    game.WaitUntil([] { return static_cast<bool>(Game::PreviewManager::Instance()); }, 5s);
    game.Wait(500ms);
    game.Press(Key::B);
    game.WaitUntil([] { return Game::ShopManager::IsOpen(); }, 2s);
}

}  // namespace Testing
