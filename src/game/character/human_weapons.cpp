/*
 * Passes a person's weapon orders to his weapon controller and tells what he holds.
 * `UpdateAttackState` only reads the weapon in hand and reports what it allows in this step; the
 * attack itself starts when a caller goes on to one of the `Attack` methods.
 */
#include "game/character/human.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"

namespace Game {

WeaponArchetype Human::GetWeaponType() const {
    const Ref<Weapon> weapon = weaponController ? weaponController->CurrentWeapon() : nullptr;
    // Empty hands, or no controller at all, count as melee.
    return weapon ? weapon->Archetype : WeaponArchetype::Melee;
}

RangedWeaponType Human::GetRangedWeaponType() const {
    const Ref<RangedWeapon> gun = weaponController->CurrentRangedWeapon();
    return gun ? gun->RangedWeaponType : RangedWeaponType::None;
}

bool Human::CheckWeaponAmmoExist() const {
    const Ref<RangedWeapon> gun = weaponController->CurrentRangedWeapon();
    // Without a ranged weapon nothing can run out, so the answer is true.
    return !gun || gun->AmmoCount() > 0;
}

void Human::ChangeTypeOfWeapon(WeaponArchetype archetype) { weaponController->ActivateWeaponByType(archetype); }

void Human::PutWeaponAway() {
    const Ref<Weapon> weapon = weaponController->CurrentWeapon();
    // `Swim` calls this again and again, so fists that are already out are not activated anew.
    if (!weapon || weapon->WeaponNameInList != WeaponNameList::Fists) weaponController->ActivateFists();
}

void Human::CheckReloadOnWakeUp() { weaponController->CheckReloadOnWakeUp(); }
void Human::Aim(bool aims) { aims ? weaponController->Aim() : weaponController->Hold(); }
void Human::Attack() { weaponController->Attack(); }
void Human::Attack(Ref<HitEntity> target) { weaponController->Attack(target); }
void Human::Attack(Vec3 direction) { weaponController->Attack(direction); }

AttackState Human::UpdateAttackState(bool attack) {
    AttackState state{.RangedWeaponType = GetRangedWeaponType()};
    // With no wish to attack, only the kind of gun is filled in.
    if (!attack) return state;
    if (const Ref<RangedWeapon> gun = weaponController->CurrentRangedWeapon()) {
        state.RangedAttackState = gun->GetRangedAttackState();
        // A gun is raised as soon as he wants to attack, but may fire only in the `Shoot` state.
        state.Aim = true;
        state.CanAttack = state.RangedAttackState == RangedAttackState::Shoot;
    } else if (const auto* melee = dynamic_cast<MeleeWeapon*>(weaponController->CurrentWeapon().Get())) {
        state.MeleeWeaponType = melee->MeleeType;
        state.MeleeAttackState = melee->GetMeleeAttackState();
        state.Aim = state.MeleeAttackState != MeleeAttackState::None;
        // A melee state of `Idle` thus gives the stance without the blow, and `None` gives
        // neither.
        state.CanAttack = state.Aim && state.MeleeAttackState != MeleeAttackState::Idle;
    }
    return state;
}

}  // namespace Game
