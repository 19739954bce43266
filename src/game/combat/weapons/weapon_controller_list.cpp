#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"

namespace Game {

void WeaponController::SwitchWeapon(bool right) {
    if (Weapons.size() >= 2) InitWeapon(currentWeaponIndex + (right ? 1 : -1));
}

void WeaponController::InitWeapon(int index) {
    DeInitWeapon(currentWeapon);
    GetWeapon(index);
    InitWeapon();
}

void WeaponController::GetWeapon(int index) {
    const int count = static_cast<int>(Weapons.size());
    if (count == 0) return;
    currentWeaponIndex = (index % count + count) % count;
    currentWeapon = Weapons[currentWeaponIndex];
}

void WeaponController::GetWeapon(std::string_view name) {
    const auto found = std::ranges::find_if(
        Weapons, [&](const Ref<Weapon>& weapon) { return weapon && weapon->Host().Name() == name; });
    GetWeapon(found == Weapons.end() ? 0 : static_cast<int>(found - Weapons.begin()));
}

bool WeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    const auto found = std::ranges::find_if(Weapons, [&](const Ref<Weapon>& weapon) {
        const auto* gun = dynamic_cast<RangedWeapon*>(weapon.Get());
        return weapon && weapon->Archetype == archetype && (!gun || gun->AmmoCount() > 0);
    });
    if (Weapons.size() < 2 || found == Weapons.end()) return false;
    InitWeapon(static_cast<int>(found - Weapons.begin()));
    return true;
}

void WeaponController::AddWeaponInList(Weapon& weapon) {
    if (std::ranges::count(Weapons, Ref<Weapon>(weapon)) == 0) Weapons.push_back(weapon);
}

void WeaponController::RemoveWeaponFromList(Weapon& weapon) {
    ActivateWeaponByType(WeaponArchetype::Melee);
    std::erase(Weapons, Ref<Weapon>(weapon));
}

}  // namespace Game
