#pragma once

#include "game/game.h"

namespace Game {

/// Actions for a test scene's buttons, which log or empty the catalogue.
class TestItemSystem : public Component {
public:
    void ShowAllItems();
    void ClearAllItems();
};

}  // namespace Game
