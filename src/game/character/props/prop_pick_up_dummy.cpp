/*
 * Destroys a lying prop once it is 100 metres or more from the player, checked every second;
 * without a player it stays.
 */
#include "game/character/props/prop_pick_up_dummy.h"

#include "game/character/player/player_manager.h"

namespace Game {

void PropPickUpDummy::VanishWhenFar() {
    constexpr float kFar = 100;  ///< Metres.
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    if (!players || !players->Player) return;
    if (Distance(Position(), players->Player->Position()) >= kFar) Host().Destroy();
}

}  // namespace Game
