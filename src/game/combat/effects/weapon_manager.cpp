/*
 * Shows shots with one light and shared flashes that are moved to the muzzle. StartShootSFX lights
 * up and starts a countdown, OnFrame runs it down, and StopShootSFX puts the light out and takes
 * it back. ResetShootSFX must run before a weapon is destroyed, while the light may still hang on
 * it.
 */
#include "game/combat/effects/weapon_manager.h"

#include "engine/render/lighting.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/gun_sfx.h"
#include "game/ui/screen/ui_game.h"

namespace Game {

void WeaponManager::OnCreate() {
    ReplaceInstance();
    FlashLight->Intensity = 0;
}

void WeaponManager::OnFrame() {
    if (!DoFlash || !isFlashing) return;
    flashTimeout -= Time::Delta();
    if (flashTimeout < 0) StopShootSFX();
}

void WeaponManager::StartShootSFX(Object& muzzle, ShotSFXType type) {
    FlashLight->Host().SetParent(muzzle);
    FlashLight->Host().SetLocalPosition(kZero);
    FlashLight->Intensity = 1;
    // Each shot restarts the countdown: at 0.1 seconds, shots 0.05 apart keep the light on without
    // a break.
    flashTimeout = FlashDuration;
    isFlashing = true;
    GetShotSFX(type)->Emit(muzzle.Position(), muzzle.Forward());
}

void WeaponManager::StopShootSFX() {
    FlashLight->Intensity = 0;
    isFlashing = false;
    // Left on the muzzle, the only light would be destroyed with that weapon.
    FlashLight->Host().SetParent(Host());
}

void WeaponManager::StartTraceSfx(const Object& muzzle, Template, Vec3 direction, float) {
    TraceSFX::Instance()->Emit(muzzle.Position(), direction);
}

void WeaponManager::ResetShootSFX() {
    StopShootSFX();
    for (const Ref<GunSFX>& flash : {GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx})
        flash->Host().SetParent(Host());
}

void WeaponManager::CloseWeaponPanel() {
    chooseWeaponPanel->SetActive(false);
    UIGame::Instance()->Resume();
}

Ref<GunSFX> WeaponManager::GetShotSFX(ShotSFXType type) const {
    switch (type) {
        case ShotSFXType::AlternativeLaser: return AlternativeLaserShotSfx;
        case ShotSFXType::Laser: return LaserShotSfx;
        // Gun and None both end here.
        default: return GunShotSfx;
    }
}

}  // namespace Game
