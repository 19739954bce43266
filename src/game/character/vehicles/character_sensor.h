#pragma once

#include "game/game.h"

namespace Game {

/// Notices the vehicles around the hero. It looks for them instead of being a trigger, since everything on his body
/// would hear of that trigger's visitors too.
class CharacterSensor : public Component {
public:
    float Radius = 5;  ///< Metres.
    LayerMask Mask = Layer::BigDynamic;
    LayerMask MetroMask = Layer::CollisionSensor;  ///< Where the stations' stairs are.

private:
    void OnPhysicsStep() override;
};

}  // namespace Game
