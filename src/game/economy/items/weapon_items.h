#pragma once

#include "game/combat/weapons/weapon_types.h"
#include "game/economy/items/game_item.h"

namespace Game {

class GameItemWeapon : public GameItem {
public:
    Template Weapon;

    // TODO(economy): maxDamage and minAttackDelay, which scale the shop's bars.
};

class GameItemAmmo : public GameItem {
public:
    AmmoTypes AmmoType = AmmoTypes::None;

    void Init() override;
};

}  // namespace Game
