#pragma once

#include "game/game.h"

namespace Game {

/// How the radius of an area, or of its look, changes with time.
struct Growth {
    float MinRadius = 1;  ///< Metres.
    float MaxRadius = 1;
    float GrowPerSecond = 0;  ///< Metres; negative shrinks.
    bool StartFromMin = true;

    float DefaultRadius() const { return StartFromMin ? MinRadius : MaxRadius; }
    /// It stays as it is once it has passed a limit.
    float RadiusAfterStep(float radius) const {
        return radius >= MinRadius && radius <= MaxRadius ? radius + GrowPerSecond * Time::kPhysicsStep : radius;
    }
};

}  // namespace Game
