#pragma once

#include "game/game.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

/// Keeps a ragdoll afloat for as long as the player can see it.
class RagdollDrowning : public Component {
public:
    void Init(Object& hipsTransform, float waterHeight);

private:
    void OnPhysicsStep() override;
    void OnDisable() override { hips = nullptr; }

    Ref<Rigidbody> hips;  ///< Empty unless it floats.
    float waterHight = 0;
};

}  // namespace Game
