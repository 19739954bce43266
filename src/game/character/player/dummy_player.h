#pragma once

#include "game/game.h"

namespace Game {

class InputManager;

/// Stands in for the hero where only a camera is tried out. It moves as suits the camera's mode.
class DummyPlayer : public Component {
    void OnStart() override;
    void OnPhysicsStep() override;
    void MoveByStick();
    void WalkToWaypoint();

    Ref<Object> cam;
    Ref<InputManager> inputManager;
    Vec3 targetPos;
};

}  // namespace Game
