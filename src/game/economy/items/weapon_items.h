#pragma once

#include "game/economy/items/game_item.h"

namespace Game {

class GameItemWeapon : public GameItem {
public:
    static constexpr float DamageLimit = 300;
    /// The strongest and the quickest weapon in the catalogue, which scale the shop's bars.
    static inline PerRun<float> maxDamage, minAttackDelay;

    Template Weapon;

    void Init() override;
    bool SameParametrWithOther(std::span<const ItemParameter> parameters) const override;
};

class GameItemAmmo : public GameItem {
public:
    AmmoTypes AmmoType = AmmoTypes::None;
    Template ammoPrefab;  ///< What a pickup of it looks like.

    void Init() override;
    bool SameParametrWithOther(std::span<const ItemParameter> parameters) const override {
        return Parameter<AmmoTypes>(parameters) == AmmoType;
    }
};

}  // namespace Game
