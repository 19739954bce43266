#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/game.h"

namespace Game {

class WeaponController;

/// On every melee state: tells the weapon that its blow has begun.
class MeleeHitAssistant : public StateBehaviour {
    void OnStateEnter(Animator& animator, const StateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state, int layer) override;

    Ref<WeaponController> weaponController;
    int previousInteger = 0;  ///< 1 once the blow has been passed on.
    int meleeAttackState = 0;
};

/// On every shooting state: fires, and keeps the recoil in step with the rate of fire.
class ShootingAssistant : public StateBehaviour {
    void OnStateEnter(Animator& animator, const StateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state, int layer) override;

    Ref<WeaponController> weaponController;
    bool shooted = false;
};

}  // namespace Game
