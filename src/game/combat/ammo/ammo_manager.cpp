/*
 * Finds, fills and creates the ammunition containers below its host object. They are collected on
 * the first request, so lookups go through Containers(). Buying a stack changes the reserve, then
 * the stored count, then the display.
 */
#include "game/combat/ammo/ammo_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"

namespace Game {

const std::vector<Ref<JointAmmoContainer>>& AmmoManager::Containers() {
    // The flag is raised on the first call, so the search and the loading happen once.
    if (!std::exchange(inited, true)) {
        ammoContainers = Host().GetAllInChildren<JointAmmoContainer>();
        for (const auto& container : ammoContainers) container->UpdateAmmo();
    }
    return ammoContainers;
}

Ref<JointAmmoContainer> AmmoManager::GetContainer(AmmoTypes type) {
    for (const auto& container : Containers()) {
        if (container->GameItemAmmo->AmmoType == type) return container;
    }
    return nullptr;
}

void AmmoManager::AddAmmo(AmmoTypes type) {
    const Ref<JointAmmoContainer> container = GetContainer(type);
    if (type == AmmoTypes::None || !container) return;
    // With 38 in reserve, 12 loaded and a stack of 30, the reserve becomes 68 and SaveAmmo stores
    // 80.
    container->SetAmmoCount(container->AmmoCount() + container->GameItemAmmo->ShopVariables.PerStackAmount);
    container->SaveAmmo();
    container->ShowCount();
}

void AmmoManager::UpdateAmmo(AmmoTypes type) {
    if (const Ref<JointAmmoContainer> container = GetContainer(type)) container->UpdateAmmo();
}

void AmmoManager::CreateContainer(GameItemAmmo& item) {
    // This lookup also makes sure that the children were collected before a new one is added;
    // otherwise the search would find it and the push below would list it twice.
    if (GetContainer(item.AmmoType)) return;
    auto& container = Host().AddChild(boost::describe::enum_to_string(item.AmmoType, "")).Add<JointAmmoContainer>();
    // Must precede IsStored, which asks for the item's ID.
    container.GameItemAmmo = item;
    if (container.IsStored()) {
        container.UpdateAmmo();
    } else {
        // Stored at once, so that a stack bought before the first reload adds to this one.
        container.SetAmmoCount(item.ShopVariables.PerStackAmount);
        container.SaveAmmo();
    }
    ammoContainers.push_back(container);
}

void AmmoManager::AddContainer(GameItemAmmo& item) {
    for (const auto& container : Containers()) {
        // Matched by ID here, but by ammunition type in CreateContainer, so a new item of a type
        // already served adds nothing.
        if (container->GameItemAmmo->ID != item.ID) continue;
        if (!container->IsStored()) container->SaveAmmoDefault();
        container->UpdateAmmo();
        if (const Ref<ShopManager> shop = ShopManager::InstanceIfAny()) {
            shop->SavePlayerInfo();
            shop->UpdateInfo();
        }
        return;
    }
    CreateContainer(item);
}

}  // namespace Game
