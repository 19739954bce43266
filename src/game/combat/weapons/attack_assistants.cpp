/*
 * Turns the progress of animation states into calls on the weapon controller, which each behaviour
 * looks up on entering a state and then keeps. Entering resets a flag, and the updates that follow
 * use it to time the call.
 */
#include "game/combat/weapons/attack_assistants.h"

#include "engine/animation/animator.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/session/game_manager.h"

namespace Game {
namespace {

constexpr auto kNoController = "Can't find WeaponController";

}  // namespace

void MeleeHitAssistant::OnStateEnter(Animator& animator, const StateInfo&, int) {
    previousInteger = 0;
    meleeAttackState = animator.GetInteger("Melee");
    if (!weaponController) weaponController = animator.Get<WeaponController>();
    if (!weaponController && GameManager::ShowDebugs()) Log::Error(kNoController);
}

void MeleeHitAssistant::OnStateUpdate(Animator&, const StateInfo&, int) {
    // The exchange lets only the first update after entry through, so one state entry passes on
    // one blow.
    if (weaponController && std::exchange(previousInteger, 1) == 0)
        weaponController->MeleeWeaponAttack(meleeAttackState);
}

void ShootingAssistant::OnStateEnter(Animator& animator, const StateInfo&, int) {
    shooted = false;
    if (!weaponController) weaponController = animator.Get<WeaponController>();
    if (!weaponController) return Log::Error(kNoController);
    // An AttackDelay of 0.25 sets ShootSpeed to 4.
    if (const Ref<Weapon> weapon = weaponController->CurrentWeapon())
        animator.SetFloat("ShootSpeed", 1 / weapon->AttackDelay);
}

void ShootingAssistant::OnStateUpdate(Animator&, const StateInfo& state, int) {
    constexpr float kRecoilOver = 0.9f;
    if (weaponController && !shooted) weaponController->AttackWithWeapon();
    // Blocks further calls up to 0.9 of the state; past that, the next update attacks again.
    shooted = state.NormalizedTime <= kRecoilOver;
}

}  // namespace Game
