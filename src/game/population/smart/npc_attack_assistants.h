#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/game.h"

namespace Game {

class SmartHumanoidWeaponController;

/// On an NPC's shooting state: one shot for each pass of the clip, at the rate of his gun.
class NPCShootingAssistant : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const StateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state, int layer) override;

private:
    Ref<SmartHumanoidWeaponController> weaponController;
    bool shooted = false;
    int rearmedPass = -1;  ///< The pass in which the gun was last made ready again.
};

/// On each of an NPC's melee states: one blow each time the state is entered.
class NPCMeleeHitAssistant : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const StateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state, int layer) override;

private:
    Ref<SmartHumanoidWeaponController> weaponController;
    int meleeAttackState = 0;
    bool hitted = false;
};

/// On being thrown out of a seat: lets the NPC move again once the clip is nearly over.
class ForceGetOutReset : public StateBehaviour {
public:
    void OnStateMachineEnter(Animator& animator) override { reseted = false; }
    void OnStateEnter(Animator& animator, const StateInfo& state, int layer) override { reseted = false; }
    void OnStateUpdate(Animator& animator, const StateInfo& state, int layer) override;

private:
    bool reseted = false;
};

/// The weapon controller of the smart NPC that this animator moves; empty for anyone else.
Ref<SmartHumanoidWeaponController> NPCWeaponControllerOf(const Animator& animator);

}  // namespace Game
