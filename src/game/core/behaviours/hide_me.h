#pragma once

#include "game/game.h"

namespace Game {

/// Hides the hero's bulky accessories while he sits in a vehicle.
class HideMe : public Component {
public:
    std::vector<Ref<Object>> Models;

private:
    void OnFrame() override;

    bool isHiden = false;
};

}  // namespace Game
