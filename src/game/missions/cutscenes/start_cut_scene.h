#pragma once

#include "game/game.h"

namespace Engine {
class Animator;
}

namespace Game {

/// The main menu's opening: the character plays his own clip, and at its end is handed back to the menu's animator.
// TODO(ui): the main menu's backdrop has no character yet to play it.
class StartCutScene : public Component {
public:
    Ref<Animator> mainAnim, characterAnim;
    Ref<Object> character;
    std::string parameter;
    Ref<Object> uiCanvas;

    /// At the end of the opening clip.
    void GetToOriginal();

private:
    void OnStart() override;
};

}  // namespace Game
