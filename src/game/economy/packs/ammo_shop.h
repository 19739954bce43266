#pragma once

#include <vector>

#include "game/combat/weapon_name_list.h"
#include "game/combat/weapons/weapon_types.h"
#include "game/game.h"

namespace Game {

class CameraMode;

/// A weapon on a stand of the counter.
struct WeaponInSale {
    WeaponNameList WeaponName = WeaponNameList::None;
    Game::WeaponArchetype WeaponArchetype = Game::WeaponArchetype::Ranged;
    Ref<Object> WeaponObject, BulletsObject;
    float Damage = 0, AttackSpeed = 0;
    int Price = 0, BulletPrice = 0;
};

/// A counter that shows weapons on stands: the camera looks at one, and a stand slides out and back.
class AmmoShop : public Component {
public:
    std::vector<WeaponInSale> Weapons;
    int PushStrength = -1;   ///< Local x of a stand that is out.
    float PushSpeed = 0.1f;  ///< Units a frame.
    int currentWeapIndex = 0;
    Ref<CameraMode> cameraMode;
    Ref<Object> lastMovableObject;

    void InitCamera();
    void DeInitCamera();
    void DeInitShop();
    void MoveWeapon(Ref<Object> object, bool forward);
    void MoveWeaponImmediatly(Ref<Object> object, bool forward);

private:
    static constexpr float kCloseEnough = 0.1f;

    Routine Slide(Ref<Object> object, Vec3 target);

    Ref<CameraMode> oldCameraMode;
    Ref<Object> oldCameraTarget;
};

}  // namespace Game
