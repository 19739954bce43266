#pragma once

#include "game/game.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

/// Keeps a dangling physical part from outrunning the body that it hangs on, and from leaving its parent.
class RigidBodySlowDown : public Component {
public:
    Ref<Rigidbody> MainRigidbody;
    float MaxSpeed = 3;  ///< Metres a second, relative to the main body.

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Rigidbody> rigidbody;
    Ref<Object> parrantTransform;
    float StartDistanceToParant = 0;
};

}  // namespace Game
