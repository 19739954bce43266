#pragma once

#include "engine/animation/animator.h"
#include "game/game.h"

namespace Game {

/// Plays a paired flanking move: the attacker on this object and his victim start it together.
class FlankingController : public Component {
public:
    Ref<Animator> AttackerAnim, VictamAnim;
    Ref<Object> VictamObject;
    static inline Ref<FlankingController> instance;  ///< Set by the scene that uses it, if any.

    /// Started by a button or an animation of the scene.
    void AttackHandler();

private:
    void OnStart() override;
};

}  // namespace Game
