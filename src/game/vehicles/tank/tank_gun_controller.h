#pragma once

#include <functional>

#include "game/game.h"

namespace Engine {
class HingeJoint;
class Rigidbody;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Game {

class DrivableTank;
class HitEntity;
class RangedWeapon;
class TankController;
class Weapon;

/// Turns a tank's turret and pitches its barrel towards a target, within the limits of the hinge and the mantlet.
class TurretAim {
public:
    static constexpr float Pi = 180;

    int RotationTorque = 100;  ///< Newton metres on the turret when the target is square to its side.
    int MainGunSlerpSpeed = 5;
    int MaximumRotaitonLimit = 160;  ///< Degrees each way from straight ahead.
    float MinElevationLimit = 10;    ///< Degrees down.
    float MaxElevationLimit = 25;    ///< Degrees up.
    bool UseLimitsForRotation = true;

    void SetUpJoint(HingeJoint& joint) const;
    /// The turret by torque, the barrel at once.
    void MoveBarrel(Rigidbody& turret, Object& barrel, Vec3 target, float delta) const;
    /// In the barrel's local degrees, where 0 to 180 is downwards.
    float ClampPitch(float pitch) const;
};

/// The player's hand on a tank's turret and main gun.
/// A tank's turret and gun as a gunner works them: the cannon from its pool on the muzzle, the turret's body and hinge.
struct TankCannon {
    Ref<Object> Tower, MainGun, MainGunOut;
    Ref<Rigidbody> rigidBody;
    Ref<RangedWeapon> tankWeapon;
    Ref<HingeJoint> joint;

    void Mount(DrivableTank& tank, Template launcher, Ref<HitEntity> owner, float maximumAngularVelocity,
               const TurretAim& aim, std::function<void(Game::Weapon&)> onAttack);
    /// The shot's sound, flash and recoil, then the reload.
    void Fired(const Game::Weapon& weapon, int kickForce);
    /// The cannon back to its pool, the barrel lowered, the turret forgotten.
    void Dismount(const TurretAim& aim);
};

class TankGunController : public Component {
public:
    static constexpr auto ShootStateName = "Fire";
    static constexpr float ShootEffectDestroyTime = 3;  ///< Seconds.

    Template LauncherPrefab;
    int FirekickForce = 500;           ///< Metres a second of recoil given to the turret.
    float MaximumAngularVelocity = 1;  ///< Radians a second of the turret.
    TurretAim Aim;

    void Init(DrivableTank& tank, Ref<HitEntity> driver);
    void DeInit();

    Ref<RangedWeapon> Weapon() const { return cannon.tankWeapon; }
    float InputSteer() const { return inputSteer; }

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    bool EngineEnabled() const;
    void WeaponAttackEvent(Game::Weapon& weapon);

    TankCannon cannon;
    Ref<Ui::Image> shootIndicator;
    Ref<TankController> currTankController;
    Ref<HitEntity> owner;
    float inputSteer = 0;
};

}  // namespace Game
