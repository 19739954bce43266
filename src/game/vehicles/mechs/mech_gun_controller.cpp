/*
 * Gives a mech a launcher and two guns from the pool and fires them where the camera aims. Init
 * mounts all three and hooks their attack events, the frame step reads the buttons, and DeInit
 * returns them. The launcher reference doubles as the sign that the weapons are present, so the
 * three have to be set and cleared together. A gun's shot has to pass the direction test, which
 * the mech's animation also uses for its shooting stance; the launcher's does not.
 */
#include "game/vehicles/mechs/mech_gun_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/camera/camera_manager.h"
#include "game/camera/input/controls.h"
#include "game/camera/input/panels/vehicle_panels.h"
#include "game/character/target_manager.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/combat/projectiles/range_weapon_projectile.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/session/debug_log.h"
#include "game/vehicles/attach.h"
#include "game/vehicles/mechs/drivable_mech.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

// This is the cosine of about 101.5 degrees, so the shot must lie at least that far from the
// forward axis.
constexpr float kFacingAway = -0.2f;  ///< The cosine beyond which a limited shot must point behind.

template <class Weapon>
void Return(Ref<Weapon>& weapon) {
    // The parameter is a reference so that the member itself is cleared; a second call finds null
    // and returns.
    if (!weapon) return;
    weapon->DeInit();
    PoolManager::Instance()->ReturnToPool(std::exchange(weapon, nullptr));
}

}  // namespace

void MechGunController::OnCreate() {
    if (!audioSource) audioSource = Get<AudioSource>();
}

void MechGunController::Init(DrivableMech& mech, Player&) {
    currentMech = mech;
    // Must come before TakeWeapon, which gets the weapon's owner through it.
    vehStatus = mech.GetVehicleStatus();
    RechargeIndicator = MechControlPanel::Instance()->ReloadIndicator;

    rangeWeaponProjectile = TakeWeapon(LauncherPrefab, *mech.LauncherPoint1->Parent())->Get<RangeWeaponProjectile>();
    // Its rockets leave with the speed of the walking machine.
    rangeWeaponProjectile->BaseRigidbody = mech.MainRigidbody();
    rangeWeaponProjectile->PerformAttackEvent = [this](Weapon& launcher) { LauncherAttackEffects(launcher); };

    rangedWeapon1 = TakeWeapon(RangedWeaponPrefab, *mech.LasergunPoint1);
    rangedWeapon2 = TakeWeapon(RangedWeaponPrefab, *mech.LasergunPoint2);
    for (const Ref<RangedWeapon>& gun : {rangedWeapon1, rangedWeapon2}) {
        gun->InflictDamageEvent = [](Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos,
                                     Vec3 hitVector, float defenceReduction) {
            victim.OnHit(DamageType::Bullet, owner, weapon.Damage, hitPos, hitVector, defenceReduction);
        };
        gun->PerformAttackEvent = [this](Weapon& weapon) { PlayGunSound(weapon); };
    }
}

Ref<RangedWeapon> MechGunController::TakeWeapon(Template prefab, Object& mount) const {
    const Ref<RangedWeapon> weapon = AttachFromPool(prefab, mount).Get<RangedWeapon>();
    weapon->Init();
    weapon->SetWeaponOwner(Driver());
    return weapon;
}

// Asked anew for each shot rather than stored, so LauncherShot and GunShots can stop when there is
// no driver.
Ref<HitEntity> MechGunController::Driver() const { return vehStatus->GetVehicleDriver(); }

void MechGunController::DeInit() {
    Return(rangeWeaponProjectile);
    Return(rangedWeapon1);
    Return(rangedWeapon2);
}

void MechGunController::OnFrame() {
    if (!rangeWeaponProjectile) return;
    LogDebug("Shooting");
    if (Controls::GetButton(SecondWeaponShootStateName)) {
        LogDebug("Fire 2");
        LauncherShot();
    }
    if (Controls::GetButton(FirstWeaponShootStateName)) {
        LogDebug("Fire 1");
        GunShots();
    }
    if (RechargeIndicator) RechargeIndicator->FillAmount = rangeWeaponProjectile->GetRechargeStatus();
}

void MechGunController::LauncherShot() {
    const Ref<HitEntity> driver = Driver();
    if (!driver) return;
    RangeWeaponProjectile& launcher = *rangeWeaponProjectile;
    const CastResult aim = TargetManager::Instance()->ShootFromCamera(*driver, launcher.ScatterVector(),
                                                                      launcher.AttackDistance, launcher, false);
    if (!launcher.LaunchesHoming()) return launcher.Attack(driver, aim.HitVector);
    // An entity that the cast hit becomes the target; otherwise the rocket is given the hit
    // position.
    aim.HitEntity ? launcher.HomingAttack(driver, aim.HitEntity) : launcher.HomingAttack(driver, aim.HitPosition);
}

void MechGunController::LauncherAttackEffects(Weapon& launcher) {
    // The cast holds because Init hooks this to the launcher alone, which TakeWeapon fetched as a
    // RangedWeapon.
    auto& gun = static_cast<RangedWeapon&>(launcher);
    PointSoundManager::Instance()->PlayCustomClipAtPoint(gun.Position(), gun.SoundAttack);
    if (const Ref<WeaponManager> effects = WeaponManager::Instance(); effects && gun.Muzzle)
        effects->StartShootSFX(*gun.Muzzle, gun.ShotSfx);
    gun.RechargeCall();
}

void MechGunController::GunShots() {
    LogDebug("Shoot From Ranged Weapons");
    const Ref<HitEntity> driver = Driver();
    if (!driver) return;
    const std::pair<Ref<RangedWeapon>, const char*> guns[] = {{rangedWeapon1, "Shoot Dir Vector"},
                                                              {rangedWeapon2, "Shoot Dir Vector2"}};
    for (const auto& [gun, note] : guns) {
        // Each gun casts with its own scatter, and one whose direction is refused does not hold
        // back the other.
        const CastResult aim =
            TargetManager::Instance()->ShootFromCamera(*driver, gun->ScatterVector(), gun->AttackDistance, gun, false);
        if (!DirectionPermittedForShooting(aim.HitVector)) continue;
        LogDebug(note);
        gun->Attack(driver, aim.HitVector);
    }
}

void MechGunController::PlayGunSound(Weapon& gun) { gun.PlayAttackSound(audioSource); }

bool MechGunController::DirectionPermittedForShooting(Vec3 direction) const {
    if (!LimitedShotDirections) return true;
    const Vec3 shot = Normalized(direction);
    const Vec3 facing = currentMech->Forward();
    // Shots towards the front must be ruled out first: the sine below is the same for 30 degrees
    // off the front and 30 off the back.
    if (Dot(facing, shot) > kFacingAway) return false;
    // Measures how far a level shot strays from the line straight behind. Facing (0, 0, 1), a shot
    // of (0.5, 0, -0.87) gives a sine of -0.5, so 30 degrees either way, allowed if
    // PermittedAngleForShooting is at least 30. The clamp keeps a rounding error past 1 from
    // making std::asin return NaN.
    const float sideways = std::asin(std::clamp(Cross(shot, facing).y, -1.0f, 1.0f)) * kRadToDeg;
    return std::abs(sideways) <= static_cast<float>(PermittedAngleForShooting);
}

}  // namespace Game
