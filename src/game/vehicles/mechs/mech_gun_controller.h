#pragma once

#include "game/game.h"

namespace Engine {
class AudioSource;
}
namespace Engine::Ui {
class Image;
}

namespace Game {

class DrivableMech;
class HitEntity;
class Player;
class RangedWeapon;
class RangeWeaponProjectile;
class VehicleStatus;
class Weapon;
struct CastResult;

/// A mech's arms: two rapid guns and a launcher that homes where it can. Pooled; the mech wears it while driven.
class MechGunController : public Component {
public:
    static constexpr auto FirstWeaponShootStateName = "Fire";
    static constexpr auto SecondWeaponShootStateName = "Fire2";

    bool LimitedShotDirections = false;  ///< Then it shoots only behind itself, within the permitted angle.
    int PermittedAngleForShooting = 25;  ///< Degrees to either side.
    LayerMask WeaponLayerMask = LayerMask::All();
    LayerMask GroundLayerMask = LayerMask::All();
    Template RangedWeaponPrefab;  ///< The arm guns.
    Template LauncherPrefab;
    Ref<Engine::AudioSource> audioSource;
    Ref<RangedWeapon> rangedWeapon1, rangedWeapon2;
    Ref<RangeWeaponProjectile> rangeWeaponProjectile;
    Ref<Ui::Image> RechargeIndicator;

    void Init(DrivableMech& mech, Player& driver);
    void DeInit();
    bool DirectionPermittedForShooting(Vec3 direction) const;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<RangedWeapon> TakeWeapon(Template prefab, Object& mount) const;
    Ref<HitEntity> Driver() const;
    void LauncherShot();
    void LauncherAttackEffects(Weapon& launcher);
    void GunShots();
    void PlayGunSound(Weapon& gun);

    Ref<VehicleStatus> vehStatus;
    Ref<DrivableMech> currentMech;
};

}  // namespace Game
