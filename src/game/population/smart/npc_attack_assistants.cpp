#include "game/population/smart/npc_attack_assistants.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "game/combat/weapons/weapon.h"
#include "game/population/npc/base_npc.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "game/population/smart/smart_humanoid_weapon_controller.h"

namespace Game {
namespace {

constexpr float kPassEnd = 0.9f;  ///< The share of a pass after which the next shot may come.

}  // namespace

Ref<SmartHumanoidWeaponController> NPCWeaponControllerOf(const Animator& animator) {
    const Ref<BaseNPC> npc = animator.GetInParents<BaseNPC>();
    const Ref<SmartHumanoidController> smart = npc ? npc->CurrentControllerAs<SmartHumanoidController>() : nullptr;
    return smart && smart->IsInited ? smart->WeaponController : nullptr;
}

void NPCShootingAssistant::OnStateEnter(Animator& animator, const StateInfo&, int) {
    // The controller is pooled apart from the NPC; a cached one that went back is no longer his.
    if (!weaponController || !weaponController->Owner()) weaponController = NPCWeaponControllerOf(animator);
    shooted = false;
    rearmedPass = -1;
    if (!weaponController) return;
    if (const Ref<Weapon> weapon = weaponController->CurrentWeapon(); weapon && weapon->AttackDelay > 0)
        animator.SetFloat("ShootSpeed", 1 / weapon->AttackDelay);
}

void NPCShootingAssistant::OnStateUpdate(Animator&, const StateInfo& state, int) {
    if (!weaponController || !weaponController->Owner()) return;
    if (!std::exchange(shooted, true)) weaponController->AttackWithWeapon();
    // The time grows past 1 in a loop: each pass makes the gun ready once, near its end.
    const int pass = static_cast<int>(std::floor(state.NormalizedTime));
    if (state.NormalizedTime - static_cast<float>(pass) > kPassEnd && pass != rearmedPass) {
        rearmedPass = pass;
        shooted = false;
    }
}

void NPCMeleeHitAssistant::OnStateEnter(Animator& animator, const StateInfo&, int) {
    if (!weaponController || !weaponController->Owner()) weaponController = NPCWeaponControllerOf(animator);
    meleeAttackState = animator.GetInteger("Melee");
    hitted = false;
}

void NPCMeleeHitAssistant::OnStateUpdate(Animator&, const StateInfo&, int) {
    if (!weaponController || std::exchange(hitted, true)) return;
    weaponController->MeleeWeaponAttack(meleeAttackState);
}

void ForceGetOutReset::OnStateUpdate(Animator& animator, const StateInfo& state, int) {
    constexpr float kNearlyOver = 0.9f;
    if (reseted || state.NormalizedTime <= kNearlyOver) return;
    animator.SetBool("ForceGet", false);
    reseted = true;
}

}  // namespace Game
