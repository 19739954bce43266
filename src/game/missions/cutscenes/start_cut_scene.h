#pragma once

#include "game/game.h"

namespace Engine {
class Animator;
}

namespace Game {

/// The main menu's opening: the character plays his own clip, and at its end is handed back to the menu's animator.
/// It sits beside `characterAnim`, whose clip says "GetToOriginal" as it ends.
class StartCutScene : public Component {
public:
    /// Where the character's parent stands when the opening is over, and how far it is turned (degrees).
    static constexpr Vec3 kStagePlace{-80.675f, -97.43961f, -644.034f};
    static constexpr float kStageTurn = -300;

    Ref<Animator> mainAnim, characterAnim;
    Ref<Object> character;
    std::string parameter;
    Ref<Object> uiCanvas;

    /// At the end of the opening clip.
    void GetToOriginal();

private:
    void OnStart() override;
    void OnMessage(std::string_view name) override;
};

}  // namespace Game
