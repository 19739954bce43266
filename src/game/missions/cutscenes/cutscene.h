#pragma once

#include "game/game.h"

namespace Game {

class CutsceneManager;

/// One action of a cut-scene frame: it starts with the frame and ends by itself or with it.
class Cutscene : public Component {
public:
    std::string Name;
    bool IsMainAction = false;  ///< Its end may end the frame.
    bool IsPlaying = false;

    virtual void Init(CutsceneManager& cutsceneManager) { manager = cutsceneManager; }
    virtual void StartScene() { IsPlaying = true; }
    /// `isCheck` when it ends by itself, so that the frame may go on to the next.
    virtual void EndScene(bool isCheck);

protected:
    Ref<CutsceneManager> manager;
};

}  // namespace Game
