#pragma once

#include "game/game.h"
#include "game/population/npc/talking_object.h"

namespace Game {

/// Notices the vehicles around the hero. It looks for them instead of being a trigger, since everything on his body
/// would hear of that trigger's visitors too.
class CharacterSensor : public Component {
public:
    float Radius = 5;  ///< Metres.
    LayerMask Mask = Layer::BigDynamic;
    LayerMask MetroMask = Layer::CollisionSensor;  ///< Where the stations' stairs are.
    LayerMask PeopleMask = Layer::Character;       ///< Who may greet him.

private:
    void OnPhysicsStep() override;
    /// Someone who comes into reach greets him, once until he leaves it again.
    void GreetNewcomers();

    std::vector<Ref<TalkingObject>> inReach;
};

}  // namespace Game
