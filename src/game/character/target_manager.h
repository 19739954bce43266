#pragma once

#include "game/character/hit_entity.h"
#include "game/core/singleton.h"

namespace Engine {
class Camera;
}
namespace Engine::Ui {
class Image;
class Toggle;
}  // namespace Engine::Ui

namespace Game {

class RangedWeapon;

enum class TargetType { Enemy, Default, UseObject, None };

struct CastResult {
    Ref<Object> TargetObject;
    Vec3 HitPosition;  ///< The ray's end when it hit nothing.
    Game::TargetType TargetType = TargetType::None;
    Ref<Game::HitEntity> HitEntity;
    Vec3 HitVector;
    float RayLength = 0;
};

/// Owns the crosshair and the automatic aim, and says what a shot hits.
class TargetManager : public Component, public Singleton<TargetManager> {
public:
    LayerMask AimingLayerMask, ShootingLayerMask;
    Ref<Engine::Camera> Camera;  ///< The rig's unless set.
    Ref<Ui::Image> CrosshairImage;
    Ref<Object> CrosshairStart;  ///< Where the crosshair rests.
    Ref<Ui::Toggle> AutoAimToggle;
    Color CrosshairColor;
    float autoAimPositioningSpeed = 1;  ///< How quickly the crosshair follows its target, per second.
    float aimingUpdateRate = 0.5f;      ///< Seconds between searches for a target.
    Vec3 HumanoidWeaponHoldPosition{0, 1, 0};

    bool HideCrosshair = false;
    bool UseAutoAim = true;
    bool MoveCrosshair = true;
    bool ColorCrosshair = true;
    Ref<Object> AutoAimTarget;

    // A distance of 0 means as far as the camera sees.
    CastResult ShootAt(const HitEntity& owner, Vec3 direction, float maxShootDistance) const;
    CastResult ShootFromAt(const HitEntity& owner, Vec3 fromPos, Vec3 direction, float maxShootDistance) const;
    CastResult CastWithRay(const HitEntity& owner, const Ray& ray, float maxDistance) const;
    /// From the weapon, by default the player's, to what lies under the crosshair. A humanoid shot starts within the
    /// owner's body, so that a muzzle that pokes through a wall does not shoot past it.
    CastResult ShootFromCamera(const HitEntity& owner, Vec3 scatterVector, float maxShotDistance,
                               Ref<RangedWeapon> customWeapon, bool humanoidShoot) const;
    CastResult ShootFromCamera(const HitEntity& owner, Vec3 scatterVector, Ref<RangedWeapon> customWeapon) const;

    Ray GetCameraScreenPointToRay() const;
    /// From the target's position to where one aims at it.
    Vec3 TargetLocalOffset() const { return AutoAimTarget ? AutoAimTarget->Rotation() * autoAimOffset : kZero; }
    /// In pixels; it trails the target.
    Vec2 RopeAimPosition() const { return RestPosition() + ropeAimShift; }
    Vec2 CurrCrosshairPosition() const;
    /// What a shot from the camera aims at: the first thing under the crosshair, or the far end of its ray.
    Vec3 AimPoint() const;

    void LoadAutoAim();
    void SaveAutoAim() const;
    void ChangeAutoAim();

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnStart() override;
    void OnFrame() override;
    void SlowUpdate();
    void UpdateCrosshair();
    Vec2 RestPosition() const;

    // Both from the rest position, so that they are right from the first frame and after a resize.
    Vec2 crosshairShift;
    Vec2 ropeAimShift;
    Vec3 autoAimOffset;
};

}  // namespace Game
