/*
 * Holds the turret and cannon handling that both tank gun controllers share, and the controller
 * for the player. Mount puts a pooled weapon on the muzzle, and Dismount gives it back. For the
 * player, frames show the reload and fire, while physics steps aim through TurretAim. An attack
 * comes back through the weapon's event to Fired, which adds sound, flash and recoil and starts
 * the reload.
 */
#include "game/vehicles/tank/tank_gun_controller.h"

#include "engine/physics/joint.h"
#include "engine/ui/image.h"
#include "game/camera/input/controls.h"
#include "game/camera/input/panels/vehicle_panels.h"
#include "game/character/target_manager.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/combat/projectiles/range_weapon_projectile.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/vehicles/attach.h"
#include "game/vehicles/tank/drivable_tank.h"
#include "game/vehicles/tank/tank_controller.h"

namespace Game {

void TurretAim::SetUpJoint(HingeJoint& joint) const {
    const auto limit = static_cast<float>(MaximumRotaitonLimit);
    // Resetting also clears limits that the joint had before, so the turret can turn right round.
    if (UseLimitsForRotation)
        joint.Limits = AngleRange{-limit, limit};
    else
        joint.Limits.reset();
}

void TurretAim::MoveBarrel(Rigidbody& turret, Object& barrel, Vec3 target, float delta) const {
    const Vec3 local = turret.Host().PointToLocal(target);
    const float length = Length(local);
    // The torque fades as the turret comes round. A local target at (3, 0, 4) gives 0.6 of
    // RotationTorque to the right, and one at (-3, 0, 4) the same to the left.
    const float steer = length > 0 ? local.x / length : 0;
    const auto torque = static_cast<float>(steer > 0 ? RotationTorque : -RotationTorque);
    turret.AddRelativeTorque(kUp * (std::abs(steer) * torque));

    // A target on the barrel's own origin gives no direction to look in.
    if (target != barrel.Position()) {
        const Quat wanted = LookRotation(target - barrel.Position(), turret.Host().Up());
        barrel.SetRotation(Slerp(barrel.Rotation(), wanted, delta * static_cast<float>(MainGunSlerpSpeed)));
    }
    // The turn above works in world space and may bring in yaw and roll. Only the clamped pitch is
    // kept, because yaw belongs to the turret.
    barrel.SetLocalEulerAngles({ClampPitch(barrel.LocalEulerAngles().x), 0, 0});
}

float TurretAim::ClampPitch(float pitch) const {
    // Angles run from 0 to 2 Pi, so a pitch past Pi is a negative one. With both limits at 0.2, a
    // pitch of 0.5 becomes 0.2 and one of 6.0 becomes about 6.08, which stands for -0.2.
    if (pitch > 0 && pitch < Pi) return std::min(pitch, MinElevationLimit);
    if (pitch > Pi && pitch < 2 * Pi) return std::max(pitch, 2 * Pi - MaxElevationLimit);
    return pitch;
}

void TankCannon::Mount(DrivableTank& tank, Template launcher, Ref<HitEntity> owner, float maximumAngularVelocity,
                       const TurretAim& aim, std::function<void(Game::Weapon&)> onAttack) {
    Tower = tank.Tower, MainGun = tank.MainGun, MainGunOut = tank.MainGunOut;
    if (launcher && MainGunOut) {
        tankWeapon = AttachFromPool(launcher, *MainGunOut).Get<RangedWeapon>();
        if (tankWeapon) {
            tankWeapon->Init();
            tankWeapon->SetWeaponOwner(owner);
            tankWeapon->PerformAttackEvent = std::move(onAttack);
            if (const auto projectiles = tankWeapon.As<RangeWeaponProjectile>())
                projectiles->BaseRigidbody = tank.MainRigidbody();
        }
    }
    rigidBody = Tower ? Tower->Get<Rigidbody>() : nullptr;
    if (rigidBody) rigidBody->SetMaxAngularVelocity(maximumAngularVelocity);
    joint = Tower ? Tower->Get<HingeJoint>() : nullptr;
    if (joint) aim.SetUpJoint(*joint);
}

void TankCannon::Fired(const Game::Weapon& weapon, int kickForce) {
    PointSoundManager::Instance()->PlaySoundAtPoint(weapon.Position(), weapon.SoundAttack, 1);
    if (const Ref<WeaponManager> effects = WeaponManager::Instance(); effects && MainGunOut)
        effects->StartShootSFX(*MainGunOut, ShotSFXType::Gun);
    // VelocityChange leaves mass out, so a heavy turret is kicked as hard as a light one.
    if (rigidBody && Tower)
        rigidBody->AddForce(-Tower->Forward() * static_cast<float>(kickForce), ForceMode::VelocityChange);
    if (tankWeapon) tankWeapon->RechargeCall();
}

void TankCannon::Dismount(const TurretAim& aim) {
    if (tankWeapon) {
        tankWeapon->DeInit();
        // The handler points to the controller that mounted the cannon, so it must not stay on a
        // weapon that the pool may hand to another user.
        tankWeapon->PerformAttackEvent = nullptr;
        if (const auto projectiles = tankWeapon.As<RangeWeaponProjectile>()) projectiles->BaseRigidbody = nullptr;
        PoolManager::Instance()->ReturnToPool(std::exchange(tankWeapon, nullptr));
    }
    // Leaves the barrel at its elevation limit, and has to run before the references are dropped.
    if (MainGun) MainGun->SetLocalEulerAngles({-aim.MaxElevationLimit, 0, 0});
    Tower = MainGun = MainGunOut = nullptr;
    rigidBody = nullptr;
    joint = nullptr;
}

void TankGunController::Init(DrivableTank& tank, Ref<HitEntity> driver) {
    currTankController = tank.controller.As<TankController>();
    owner = driver;
    cannon.Mount(tank, LauncherPrefab, driver, MaximumAngularVelocity, Aim,
                 [this](Game::Weapon& weapon) { WeaponAttackEvent(weapon); });
}

bool TankGunController::EngineEnabled() const { return currTankController && currTankController->EngineEnabled(); }

void TankGunController::OnFrame() {
    if (!EngineEnabled() || !cannon.tankWeapon) return;
    // The panel may not exist yet, so it is looked up on each frame until the indicator is found.
    if (!shootIndicator) {
        if (const Ref<TankControlPanel> panel = TankControlPanel::InstanceIfAny())
            shootIndicator = panel->ReloadIndicator;
    }
    if (shootIndicator) shootIndicator->FillAmount = Clamp01(cannon.tankWeapon->GetRechargeStatus());
    if (Controls::GetButton(ShootStateName)) cannon.tankWeapon->Attack(owner, cannon.tankWeapon->Forward());
}

void TankGunController::OnPhysicsStep() {
    if (!EngineEnabled() || !cannon.tankWeapon || !cannon.rigidBody || !cannon.MainGun || !owner) return;
    const Ref<TargetManager> aiming = TargetManager::InstanceIfAny();
    if (!aiming) return;
    const CastResult aim = aiming->ShootFromCamera(*owner, cannon.tankWeapon->ScatterVector(), cannon.tankWeapon);
    // The x of the unit direction, the same share that MoveBarrel works out for its torque.
    inputSteer = Dot(Normalized(cannon.rigidBody->Host().PointToLocal(aim.HitPosition)), kRight);
    Aim.MoveBarrel(*cannon.rigidBody, *cannon.MainGun, aim.HitPosition, Time::Delta());
}

void TankGunController::WeaponAttackEvent(Game::Weapon& weapon) { cannon.Fired(weapon, FirekickForce); }

void TankGunController::DeInit() {
    // Dismount needs the cannon's parts as Init left them, and it returns the launcher, which came
    // from the pool separately.
    cannon.Dismount(Aim);
    currTankController = nullptr;
    owner = nullptr;
}

}  // namespace Game
