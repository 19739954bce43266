#pragma once

#include "game/vehicles/tank/tank_gun_controller.h"

namespace Game {

class Autopilot;
class RelationManager;

/// The turret of a tank that the chasing police drive: it swings at the hero while they are hostile, and fires
/// once he is close in front. It rides on the autopilot's object and follows the autopilot's init and de-init.
class AutoPilotGunController : public Component {
public:
    static constexpr float ShootEffectDestroyTime = 3;  ///< Seconds.
    static constexpr float ShotAngle = 35;              ///< Degrees off this object's forward.
    static constexpr float ShotDistance = 15;           ///< Metres.

    Template LauncherPrefab;
    int FirekickForce = 500;           ///< Metres a second of recoil given to the turret.
    float MaximumAngularVelocity = 1;  ///< Radians a second of the turret.
    TurretAim Aim;

    Ref<Autopilot> m_AutoPilot;
    Ref<RelationManager> m_RelationManager;

    /// Takes the turret when the autopilot drives a tank with a seated crew.
    void Setup();
    void Init(DrivableTank& tank, Ref<HitEntity> owner);
    void DeInit();

    bool IsInit() const { return isInit; }
    Ref<RangedWeapon> Weapon() const { return cannon.tankWeapon; }
    float InputSteer() const { return inputSteer; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    bool Hostile();
    bool TargetPosition(Vec3& target) const;
    void WeaponAttackEvent(Game::Weapon& weapon);

    TankCannon cannon;
    Ref<TankController> currTankController;
    Ref<HitEntity> owner;
    float inputSteer = 0;
    bool isInit = false;
};

}  // namespace Game
