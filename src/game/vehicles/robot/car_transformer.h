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

// TODO(population): TransformerAutopilot, the chasing Autopilot of these cars: when it drops its crew it stops the car,
// takes a robot from the pool of NPCRobotPrefab (whose return frees the robot-car slot and runs its Transformer's
// DeInit), listens to its DiedEvent, sets its form to Car and unfolds it with Transform(car, hero).
