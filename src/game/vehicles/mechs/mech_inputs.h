#pragma once

#include "engine/physics/physics.h"
#include "game/game.h"

namespace Game {

/// What the driver asks of a mech in one step.
struct MechInputs {
    Vec3 camMove;
    Vec2 move;  ///< x turns, y walks.
    Vec3 lookPos;
    bool right90 = false, left90 = false, rotate180 = false;
    bool fire = false;
};

/// Orders ray hits nearest first.
struct RayHitComparer {
    bool operator()(const RaycastHit& first, const RaycastHit& second) const {
        return first.Distance < second.Distance;
    }
};

}  // namespace Game
