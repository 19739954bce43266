#pragma once

#include "game/combat/ammo/ammo_containers.h"
#include "game/combat/weapons/weapon_types.h"
#include "game/core/singleton.h"

namespace Game {

/// Keeps the player's reserves, one container for each kind of ammunition.
class AmmoManager : public Component, public Singleton<AmmoManager, Lookup::Search> {
public:
    /// Empty when that kind has none.
    Ref<JointAmmoContainer> GetContainer(AmmoTypes type);
    /// One stack.
    void AddAmmo(AmmoTypes type);
    /// After the stored count has changed.
    void UpdateAmmo(AmmoTypes type);
    /// Unless its kind has one. It holds what is stored, or else one stack, which it stores.
    void CreateContainer(GameItemAmmo& item);
    /// The same, but a container that came with the scene gets its first bullets.
    void AddContainer(GameItemAmmo& item);

private:
    const std::vector<Ref<JointAmmoContainer>>& Containers();

    std::vector<Ref<JointAmmoContainer>> ammoContainers;
    bool inited = false;
};

}  // namespace Game
