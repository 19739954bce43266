#pragma once

#include "game/character/props/prop_pick_up_dummy.h"

namespace Game {

/// How a smart NPC answers someone whom it does not count as a friend.
enum class ActionType { Coward, Neutral, Agressive };
/// What a smart NPC is busy with.
enum class ActionState { None, Waypoints, Enemy, RunOut };

}  // namespace Game
