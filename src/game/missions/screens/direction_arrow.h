#pragma once

#include "game/game.h"

namespace Game {

/// The 3D arrow that hovers by the hero and turns to the marked quest's target. With nothing to point at it switches
/// itself off; the scene switches it on again.
class DirectionArrow : public Component {
public:
    static constexpr float AmpValue = 0.3f;  ///< Metres that it bobs along its own forward axis.

    Vec3 Shift{0, 0.9f, 0};  ///< From the hero's aim point, which is already at his chest.
    float AnimSpeed = 0.4f;  ///< Radians of the bob's phase per physics step.

    void RefreshShift(Vec3 offset) { currShift = offset + Shift; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    float animValue = 0;
    Vec3 currShift;
};

}  // namespace Game
