#pragma once

#include "game/combat/effects/shot_sfx_type.h"
#include "game/core/singleton.h"

namespace Engine {
class Light;
}

namespace Game {

class GunSFX;

/// Shows everyone's shots with one light and one flash of each kind.
class WeaponManager : public Component, public Singleton<WeaponManager> {
public:
    Ref<Light> FlashLight;
    Ref<GunSFX> GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx;
    bool DoFlash = true;         ///< Without it, nothing puts the light out.
    float FlashDuration = 0.1f;  ///< Seconds.
    Ref<Object> chooseWeaponPanel;

    void StartShootSFX(Object& muzzle, ShotSFXType type);
    void StopShootSFX();
    /// All traces look alike, whatever the weapon's tracer and the length of the shot.
    void StartTraceSfx(const Object& muzzle, Template tracer, Vec3 direction, float length);
    /// Takes the light and the flashes back from a weapon that is about to go.
    void ResetShootSFX();
    void CloseWeaponPanel();

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<GunSFX> GetShotSFX(ShotSFXType type) const;

    float flashTimeout = 0;
    bool isFlashing = false;
};

}  // namespace Game
