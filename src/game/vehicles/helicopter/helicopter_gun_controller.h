/*
 * Declares the armament of one helicopter: two weapons held between Init and DeInit, an index that
 * goes round the rocket mounts, and the links to helicopter and controller that firing depends on.
 * The weapons report back through the event methods, while input and aiming run from the physics
 * step.
 */
#pragma once

#include "game/game.h"

namespace Engine {
class AudioSource;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Game {

class DrivableHelicopter;
class HelicopterController;
class HitEntity;
class RangedWeapon;
class VehicleStatus;
class Weapon;

/// The helicopter's minigun and rocket launcher, which fire at the crosshair but never behind the helicopter.
class HelicopterGunController : public Component {
public:
    static constexpr auto MinigunShootStateName = "Fire";
    static constexpr auto LauncherShootStateName = "Fire2";
    static constexpr float MinigunXMaxAngle = 45, MinigunYMaxAngle = 70;
    static constexpr float LauncherXMaxAngle = 10, LauncherYMaxAngle = 70;

    Template MinigunPrefab;   ///< A gun.
    Template LauncherPrefab;  ///< A launcher.

    void Init(DrivableHelicopter& helicopter, Ref<HitEntity> driver);
    void DeInit();

    // Null when its prefab or mount was missing at Init, and again after DeInit.
    Ref<RangedWeapon> Minigun() const { return minigunInstance; }
    Ref<RangedWeapon> Launcher() const { return launcherInstance; }
    // The mount the next rocket leaves from, not the one the last rocket used.
    int CurrentLauncherPointIndex() const { return currentLauncherPointIndex; }
    /// Where a shot along `aim` goes: never backwards from the helicopter.
    static Vec3 LimitedAim(const Object& helicopter, Vec3 aim, float xMax, float yMax);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void Shooting();
    void ShootFromWeapon(RangedWeapon& weapon, float xMax, float yMax);
    Ref<RangedWeapon> TakeWeapon(Template prefab, Object& point, Ref<HitEntity> driver);
    void InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos, Vec3 hitVector,
                            float defenceReduction);
    void LauncherAttackEvent(Weapon& weapon);
    void OverallWeaponAttackEvent(Weapon& weapon);

    std::vector<Ref<Object>> launcherPoints;
    // Stays below launcherPoints.size() while there are mounts, as Init resets it and each attack
    // wraps it.
    int currentLauncherPointIndex = 0;
    Ref<RangedWeapon> minigunInstance, launcherInstance;
    Ref<DrivableHelicopter> currentHelicopter;
    Ref<HelicopterController> helicopterController;
    Ref<VehicleStatus> vehStatus;
    // Looked up during the physics step, and only while it is null.
    Ref<Ui::Image> shootIndicator;
    Ref<AudioSource> audioSource;
};

}  // namespace Game
