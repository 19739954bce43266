/*
 * Keeps a reserve in step with the stored count of its item. What is stored covers the reserve and
 * the rounds loaded in guns, so loading subtracts those rounds and saving adds them back. Lend and
 * TakeBack maintain the list of guns from which they are counted.
 */
#include "game/combat/ammo/ammo_containers.h"

#include "engine/math/scalar.h"
#include "game/character/player/player_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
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
    // With 50 stored and 12 loaded the reserve is 38; with 5 stored and 8 loaded it is 0, not
    // negative.
    ammoCount = std::max(ShopManager::Instance()->GetBIValue(GameItemAmmo->ID, false) - LoadedRounds(), 0);
    ShowCount();
}

int JointAmmoContainer::OwnedCount() const { return AddClamped(AmmoCount(), LoadedRounds()); }

int JointAmmoContainer::LoadedRounds() const {
    int rounds = 0;
    for (const Ref<RangedWeapon>& gun : lentTo) {
        // A gun that has since moved to another container is still listed but not counted.
        if (gun && gun->AmmoContainer == this) rounds = AddClamped(rounds, gun->LoadedRounds());
    }
    return rounds;
}

void JointAmmoContainer::Lend(RangedWeapon& gun) {
    std::erase_if(lentTo, [](const Ref<RangedWeapon>& lent) { return !lent; });
    // Listed twice, a gun would have its rounds counted twice.
    if (std::ranges::find(lentTo, Ref<RangedWeapon>(gun)) == lentTo.end()) lentTo.push_back(gun);
}

void JointAmmoContainer::TakeBack(RangedWeapon& gun) {
    std::erase_if(lentTo, [&](const Ref<RangedWeapon>& lent) { return !lent || lent == &gun; });
}

void JointAmmoContainer::ShowCount() const {
    const Ref<PlayerManager> heroes = PlayerManager::InstanceIfAny();
    const Ref<WeaponController> weapons = heroes ? heroes->WeaponController() : nullptr;
    if (weapons && weapons->CurrentWeapon() && weapons->CurrentWeapon()->AmmoType == GameItemAmmo->AmmoType)
        weapons->UpdateAmmoText();
}

int EnergyAmmoContainer::GetAmmoCount() const {
    // Fractions are cut off: stamina of 37.9 gives 37.
    return IsPlayer ? static_cast<int>(PlayerManager::Instance()->Player->stats.stamina.Current)
                    : JointAmmoContainer::GetAmmoCount();
}

}  // namespace Game
