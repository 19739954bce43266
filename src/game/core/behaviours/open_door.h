#pragma once

#include "game/game.h"

namespace Engine {
class ClipPlayer;
}

namespace Game {

/// Swings a door away from the hero as he enters its trigger, and shuts it when he leaves.
class OpenDoor : public Component {
public:
    Ref<ClipPlayer> door;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool isPlayerOnLeftSide = false;
};

}  // namespace Game
