#pragma once

#include "game/game.h"
#include "game/population/npc/npc_kinds.h"

namespace Game {

/// A ride that lies about, in a trigger. It is gone for good once the player is far away.
class PropPickUpDummy : public Component {
public:
    HumanoidBehaiviour type = HumanoidBehaiviour::SkateBoard;

private:
    void OnStart() override { CallRepeating(1, 1, &PropPickUpDummy::VanishWhenFar); }
    void VanishWhenFar();
};

}  // namespace Game
