#pragma once

#include "game/economy/items/game_item.h"

namespace Game {

/// A vehicle that the player can own; the garage keeps the chosen one.
class GameItemVehicle : public GameItem {
public:
    Template VehiclePrefab;

    // The best in the catalogue, by which the shop scales its bars.
    static inline PerRun<float> maxSpeed, maxAcceleration;

    void Init() override;
    bool SameParametrWithOther(std::span<const ItemParameter> parameters) const override {
        return Parameter<Template>(parameters) == VehiclePrefab;
    }
};

}  // namespace Game
