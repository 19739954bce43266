#pragma once

#include "engine/base/per_run.h"
#include "game/core/session/constants.h"

namespace Game {

/// Where the player is in the game's flow. Its first use keeps the screen from sleeping.
struct ApplicationState {
    ApplicationState();

    int CurrentLevel = 1;  ///< The career level being played.
    Constants::MenuState MenuState = Constants::MenuState::None;
};

/// `MApplication->CurrentLevel`
inline Engine::PerRun<ApplicationState> MApplication;

}  // namespace Game
