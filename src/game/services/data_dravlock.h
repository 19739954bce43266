#pragma once

#include "game/game.h"

namespace Game {

/// Pays what a rewarded advert was asked for.
class Data_Dravlock : public Component {
public:
    /// Grants every request flag that is set, and clears it.
    static void RewardedAdWatched();
};

}  // namespace Game
