/*
 * Arms a manned helicopter with pooled weapons and fires them along the camera's aim. Init
 * attaches them to their mounts and hooks their callbacks, so that an attack or a hit comes back
 * here for sound, damage and the choice of the next rocket mount. Each physics step then reads the
 * fire buttons and passes the camera's shot through LimitedAim before attacking. DeInit unhooks
 * the weapons and gives them back, after which the steps do nothing until the next Init.
 */
#include "game/vehicles/helicopter/helicopter_gun_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "game/camera/input/controls.h"
#include "game/camera/input/panels/vehicle_panels.h"
#include "game/character/target_manager.h"
#include "game/combat/projectiles/range_weapon_projectile.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles/attach.h"
#include "game/vehicles/helicopter/drivable_helicopter.h"
#include "game/vehicles/helicopter/helicopter_controller.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {

void HelicopterGunController::OnCreate() { audioSource = Get<AudioSource>(); }

// currentHelicopter must be set before a weapon is taken, because TakeWeapon reads the body from
// it. A weapon without a prefab or a mount is left out, so either reference may stay null and
// later code tests for that.
void HelicopterGunController::Init(DrivableHelicopter& helicopter, Ref<HitEntity> driver) {
    launcherPoints = helicopter.RocketsPoints;
    currentLauncherPointIndex = 0;
    currentHelicopter = helicopter;
    helicopterController = helicopter.controller.As<HelicopterController>();
    vehStatus = helicopter.GetVehicleStatus();

    if (MinigunPrefab && helicopter.MinigunPoint) {
        minigunInstance = TakeWeapon(MinigunPrefab, *helicopter.MinigunPoint, driver);
        minigunInstance->InflictDamageEvent = [this](Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim,
                                                     Vec3 hitPos, Vec3 hitVector, float defenceReduction) {
            InflictDamageEvent(weapon, owner, victim, hitPos, hitVector, defenceReduction);
        };
        minigunInstance->PerformAttackEvent = [this](Weapon& weapon) { OverallWeaponAttackEvent(weapon); };
    }
    if (LauncherPrefab && !launcherPoints.empty()) {
        launcherInstance = TakeWeapon(LauncherPrefab, *launcherPoints.front(), driver);
        launcherInstance->PerformAttackEvent = [this](Weapon& weapon) {
            LauncherAttackEvent(weapon);
            OverallWeaponAttackEvent(weapon);
        };
    }
}

Ref<RangedWeapon> HelicopterGunController::TakeWeapon(Template prefab, Object& point, Ref<HitEntity> driver) {
    const Ref<RangedWeapon> weapon = AttachFromPool(prefab, point).Get<RangedWeapon>();
    weapon->Init();
    weapon->SetWeaponOwner(driver);
    // Its rockets leave with the helicopter's own speed.
    if (const auto launcher = weapon.As<RangeWeaponProjectile>())
        launcher->BaseRigidbody = currentHelicopter->MainRigidbody();
    return weapon;
}

void HelicopterGunController::OnPhysicsStep() {
    // The reference is null before Init and after DeInit, and the controller's own flag holds fire
    // while it is not initialised.
    if (!helicopterController || !helicopterController->IsInitialized) return;
    if (!shootIndicator) {
        if (const Ref<HelicopterControlPanel> panel = HelicopterControlPanel::InstanceIfAny())
            shootIndicator = panel->ReloadIndicator;
    }
    if (shootIndicator && launcherInstance) shootIndicator->FillAmount = Clamp01(launcherInstance->GetRechargeStatus());
    Shooting();
}

void HelicopterGunController::Shooting() {
    if (minigunInstance && Controls::GetButton(MinigunShootStateName))
        ShootFromWeapon(*minigunInstance, MinigunXMaxAngle, MinigunYMaxAngle);
    if (launcherInstance && Controls::GetButton(LauncherShootStateName)) {
        // One launcher serves all the mounts: it is moved to the current one before the shot. The
        // index changes only when the launcher reports an attack, so it waits at the next mount
        // while the button is held between shots.
        Object& point = *launcherPoints.at(currentLauncherPointIndex);
        launcherInstance->Host().SetParent(point);
        launcherInstance->Host().SetLocalPose(kZero, kNoRotation);
        ShootFromWeapon(*launcherInstance, LauncherXMaxAngle, LauncherYMaxAngle);
    }
}

Vec3 HelicopterGunController::LimitedAim(const Object& helicopter, Vec3 aim, float xMax, float yMax) {
    Vec3 local = helicopter.DirectionToLocal(aim);
    local.x = Clamp(local.x, -xMax, xMax);
    local.y = Clamp(local.y, -yMax, yMax);
    // Mirrors a backward aim to the front: a local z of -0.9 becomes 0.9, while x and y keep their
    // sides.
    local.z = std::abs(local.z);
    return helicopter.DirectionToWorld(local);
}

void HelicopterGunController::ShootFromWeapon(RangedWeapon& weapon, float xMax, float yMax) {
    const Ref<HitEntity> driver = currentHelicopter->CurrentDriver;
    const Ref<TargetManager> aiming = TargetManager::InstanceIfAny();
    if (!driver || !aiming) return;
    // Scatter goes into the camera's cast, ahead of LimitedAim, so a scattered shot cannot end up
    // pointing behind either.
    const CastResult aim = aiming->ShootFromCamera(*driver, weapon.ScatterVector(), weapon);
    weapon.Attack(driver, LimitedAim(currentHelicopter->Host(), aim.HitVector, xMax, yMax));
}

void HelicopterGunController::InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos,
                                                 Vec3 hitVector, float defenceReduction) {
    victim.OnHit(DamageType::Bullet, owner, weapon.Damage, hitPos, hitVector, defenceReduction);
}

void HelicopterGunController::LauncherAttackEvent(Weapon&) {
    if (launcherPoints.empty()) return;
    // With two mounts the index runs 0, 1, 0. The check above keeps the size from being a zero
    // divisor.
    currentLauncherPointIndex = (currentLauncherPointIndex + 1) % static_cast<int>(launcherPoints.size());
}

void HelicopterGunController::OverallWeaponAttackEvent(Weapon& weapon) { weapon.PlayAttackSound(audioSource); }

void HelicopterGunController::DeInit() {
    PoolManager& pools = *PoolManager::Instance();
    for (Ref<RangedWeapon>* weapon : {&minigunInstance, &launcherInstance}) {
        if (!*weapon) continue;
        (*weapon)->DeInit();
        // A pooled launcher may serve elsewhere next, so it must not keep this helicopter's body
        // or, below, callbacks that capture this controller.
        if (const auto launcher = weapon->As<RangeWeaponProjectile>()) launcher->BaseRigidbody = nullptr;
        (*weapon)->InflictDamageEvent = nullptr;
        (*weapon)->PerformAttackEvent = nullptr;
        // The member is cleared as the weapon is handed over, so a second DeInit skips it.
        pools.ReturnToPool(std::exchange(*weapon, nullptr));
    }
    helicopterController = nullptr;
    currentHelicopter = nullptr;
}

}  // namespace Game
