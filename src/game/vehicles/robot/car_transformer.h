#pragma once

#include "game/core/pool/initable.h"
#include "game/game.h"

namespace Game {

/// On an enemy robot's car: the robot inside is as strong as the car, and comes out of it when it stops.
class CarTransformer : public Component, public IInitable {
public:
    Template NPCRobotPrefab;  ///< The robot that unfolds out of this car.

    /// Each time it is taken from its pool: a fresh copy of the robot's health, so that no hit lasts into its next
    /// use or reaches the template.
    void Init() override;
    void DeInit() override {}
};

}  // namespace Game
