#include "game/character/props/prop_pick_up_dummy.h"

#include "game/character/player/player_manager.h"

namespace Game {

void PropPickUpDummy::VanishWhenFar() {
    constexpr float kFar = 100;  ///< Metres.
    if (Distance(Position(), PlayerManager::Instance()->Player->Position()) >= kFar) Host().Destroy();
}

}  // namespace Game
