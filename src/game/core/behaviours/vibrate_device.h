#pragma once

#include "game/game.h"

namespace Game {

/// Buzzes like a ringing phone for as long as its object is active.
class VibrateDevice : public Component {
    void OnEnable() override { StartRoutine(Ring()); }
    Routine Ring();
};

}  // namespace Game
