#include "game/economy/items/weapon_items.h"

#include "game/combat/ammo/ammo_manager.h"

namespace Game {

void GameItemAmmo::Init() {
    AmmoManager::Instance()->AddContainer(*this);
    AmmoManager::Instance()->CreateContainer(*this);
}

}  // namespace Game
