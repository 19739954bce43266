#pragma once

#include "game/core/session/constants.h"
#include "game/game.h"

namespace Game {

class AsyncSceneLoader;

/// Holds the frame for half a second, so that the sound of the last click can end, and then replaces all scenes.
void LoadAfterLastSound(Constants::Scenes scene);

/// Loads a scene after a delay.
class LoadSceneController : public Component {
public:
    Constants::Scenes SceneToLoad = Constants::Scenes::Menu;
    Constants::MenuState MenuState = Constants::MenuState::None;  ///< Passed on only without a `Loader`.
    Ref<AsyncSceneLoader> Loader;                                 ///< Optional.
    float Delay = 0;                                              ///< Seconds.

    void Load() { CallAfter(Delay, &LoadSceneController::DelayLoad); }
    void DelayLoad();
};

}  // namespace Game
