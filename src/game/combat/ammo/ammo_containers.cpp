#include "game/combat/ammo/ammo_containers.h"

#include "game/character/player/player_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"

namespace Game {

bool JointAmmoContainer::IsStored() const { return ShopManager::Instance()->HasBIValue(GameItemAmmo->ID); }

void JointAmmoContainer::Store(int count) const { ShopManager::Instance()->SetBIValue(GameItemAmmo->ID, count); }

void JointAmmoContainer::SaveAmmoDefault() const {
    constexpr int kFirstBullets = 20;
    Store(kFirstBullets);
}

void JointAmmoContainer::UpdateAmmo() {
    ammoCount = ShopManager::Instance()->GetBIValue(GameItemAmmo->ID, false);
    ShowCount();
}

void JointAmmoContainer::ShowCount() const {
    const Ref<PlayerManager> heroes = PlayerManager::InstanceIfAny();
    const Ref<WeaponController> weapons = heroes ? heroes->WeaponController() : nullptr;
    if (weapons && weapons->CurrentWeapon() && weapons->CurrentWeapon()->AmmoType == GameItemAmmo->AmmoType)
        weapons->UpdateAmmoText();
}

int EnergyAmmoContainer::GetAmmoCount() const {
    return IsPlayer ? static_cast<int>(PlayerManager::Instance()->Player->stats.stamina.Current)
                    : JointAmmoContainer::GetAmmoCount();
}

}  // namespace Game
