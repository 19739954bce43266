/*
 * Records the strongest damage and shortest delay among weapons, matches a weapon by its host's
 * template, and registers ammo with AmmoManager. Damage is capped at DamageLimit, so 450 is
 * recorded as 300.
 */
#include "game/economy/items/weapon_items.h"

#include "game/combat/ammo/ammo_manager.h"
#include "game/combat/weapons/weapon.h"

namespace Game {

void GameItemWeapon::Init() {
    const Ref<Game::Weapon> weapon = Weapon.Get<Game::Weapon>();
    *maxDamage = std::min(std::max(*maxDamage, weapon->Damage), DamageLimit);
    // Zero means that no delay is recorded yet, so the first weapon sets it and later ones only
    // lower it.
    if (*minAttackDelay == 0 || weapon->AttackDelay < *minAttackDelay) *minAttackDelay = weapon->AttackDelay;
}

bool GameItemWeapon::SameParametrWithOther(std::span<const ItemParameter> parameters) const {
    const Ref<Game::Weapon>& weapon = Parameter<Ref<Game::Weapon>>(parameters);
    return weapon && Template::Of(weapon->Host()) == Weapon;
}

void GameItemAmmo::Init() {
    AmmoManager::Instance()->AddContainer(*this);
    AmmoManager::Instance()->CreateContainer(*this);
}

}  // namespace Game
