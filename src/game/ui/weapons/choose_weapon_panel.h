#pragma once

#include "game/game.h"

namespace Game {

class Player;

/// The panel of his weapon slots. While it shows, the game stands still.
class ChooseWeaponPanel : public Component {
public:
    Ref<Game::Player> player;  ///< The scene's hero, unless set.

    /// Not while he drives, rides or lies as a ragdoll.
    void OpenPanel();
    void ClosePanel();
    bool CanOpen() const;
};

}  // namespace Game
