#pragma once

#include "game/game.h"

namespace Game {

/// A trigger inside something solid. A hero who has slipped into it is put out on the open ground nearby.
class DontGoTrowBuilding : public Component {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Game
