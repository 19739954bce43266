#pragma once

#include "game/economy/items/game_item.h"

namespace Game {

/// Several items given at once.
class GameItemPack : public GameItem {
public:
    std::vector<Ref<GameItem>> PackedItems;

    bool SameParametrWithOther(std::span<const ItemParameter> parameters) const override {
        return Parameter<const std::vector<Ref<GameItem>>*>(parameters) == &PackedItems;
    }
};

/// A VIP level, money, a weapon slot or experience.
class GameItemBonus : public GameItem {
public:
    Game::BonusTypes BonusType = BonusTypes::VIP;
    int BonusValue = 1;

    bool CanBeBought() const override;
    /// Asked with a kind, or with a kind and a value.
    bool SameParametrWithOther(std::span<const ItemParameter> parameters) const override;
};

}  // namespace Game
