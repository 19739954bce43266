#include "engine/ui/image.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/economy/equipment/player_store_profile.h"
#include "game/economy/items/weapon_items.h"

namespace Game {
namespace {

void RefreshPlaceholder(WeaponSlot& slot) {
    PoolManager& pools = *PoolManager::Instance();
    if (slot.WeaponInstance) {
        // The shared flash light may still hang on its muzzle.
        if (const Ref<WeaponManager> effects = WeaponManager::Instance()) effects->ResetShootSFX();
        pools.ReturnToPool(slot.WeaponInstance);
    }
    slot.WeaponInstance = nullptr;
    if (!slot.WeaponPrefab) return;
    Object& instance = pools.GetFromPool(slot.WeaponPrefab);
    instance.SetParent(slot.Placeholder);
    instance.SetLocalPose(kZero, kNoRotation);
    instance.SetLocalScale(kOne);
    instance.SetActive(false);
    slot.WeaponInstance = instance.Get<Weapon>();
}

}  // namespace

int WeaponController::EquipWeapon(const GameItemWeapon& item, int slotIndex, bool temporary) {
    constexpr int kRefused = -1;
    if (!CanChange(slotIndex)) return kRefused;
    const int previousId = Restock(slotIndex, item.Weapon, item.ID);
    Weapon& weapon = *WeaponSet.Slots[slotIndex].WeaponInstance;
    if (auto* gun = dynamic_cast<RangedWeapon*>(&weapon)) gun->IsFiniteAmmo = !temporary;
    if (weapon.Archetype == WeaponArchetype::Melee) UpdatePlayerStats();
    if (!temporary) PlayerStoreProfile::SaveLoadout();
    return previousId;
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (!CanChange(slotIndex)) return;
    Restock(slotIndex, {}, GameItem::kNoItem);
    PlayerStoreProfile::SaveLoadout();
}

int WeaponController::Restock(int slotIndex, Template prefab, int itemId) {
    if (slotIndex == currentSlotIndex) ActivateFists();
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    slot.WeaponPrefab = prefab;
    RefreshPlaceholder(slot);
    return std::exchange(PlayerStoreProfile::CurrentLoadout().Weapons[Loadout::KeyFromWeaponSlot(slotIndex)], itemId);
}

void WeaponController::ChooseSlot(int slotIndex) {
    if (!CanChange(slotIndex)) return;
    const Ref<Weapon> weapon = WeaponSet.Slots[slotIndex].WeaponInstance;
    weapon ? TakeUp(weapon) : ActivateFists();
    currentSlotIndex = slotIndex;
}

void WeaponController::ActivateFists() {
    if (!WeaponSet.Locked) {
        if (const WeaponSlot* fists = WeaponSet.GetFirstSlotOfType(WeaponSlotTypes::None))
            TakeUp(fists->WeaponInstance);
    } else if (currentWeapon && WeaponImage && WeaponImage->Sprite != currentWeapon->image) {
        InitWeapon();
    }
}

WeaponSlotTypes WeaponController::GetTargetSlot(const Weapon& weapon) {
    switch (weapon.Type) {
        case WeaponTypes::None: return WeaponSlotTypes::None;
        case WeaponTypes::Melee: return WeaponSlotTypes::Melee;
        case WeaponTypes::Pistol:
        case WeaponTypes::SMG: return WeaponSlotTypes::Additional;
        case WeaponTypes::Rifle:
        case WeaponTypes::Shotgun: return WeaponSlotTypes::Main;
        case WeaponTypes::Heavy: return WeaponSlotTypes::Heavy;
    }
    return WeaponSlotTypes::Universal;
}

}  // namespace Game
