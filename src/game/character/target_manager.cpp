/*
 * Places the crosshair, picks the target of the automatic aim and resolves shots. `SlowUpdate`
 * searches for a target at its own slower rate; `UpdateCrosshair` turns that target into a shift
 * in pixels, which `OnFrame` eases towards from the next frame on. A shot from the camera first
 * finds the point under the drawn crosshair, then casts a second ray from the weapon towards it.
 * The public shot methods all end in `CastWithRay`.
 */
#include "game/character/target_manager.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "game/camera/camera_manager.h"
#include "game/character/player/player_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/profile/base_profile.h"
#include "game/population/factions/factions_manager.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

constexpr auto AutoAimKey = "AutoAim";

/// A shot at a vehicle goes on to whoever sits inside.
void PierceVehicle(CastResult& shot, Vec3 direction) {
    constexpr float VehiclePierceRange = 4;  ///< Metres.
    // Starts where the vehicle was hit and looks at characters alone, so the bodywork can't stop
    // it again.
    const auto hit = Physics::Raycast(shot.HitPosition, direction, VehiclePierceRange, Layer::Character);
    const Ref<HitEntity> inside = hit ? hit->Collider->Get<HitEntity>() : nullptr;
    if (!inside) return;
    // `TargetObject` and `RayLength` stay those of the vehicle.
    shot.HitEntity = inside;
    shot.HitPosition = hit->Point;
}

}  // namespace

void TargetManager::OnStart() {
    if (!Camera) Camera = CameraManager::Instance()->SorelCamera;
    if (!CrosshairImage) Log::Warning("Crosshair Image is not set!");
    // Without both the image and its resting place there is no automatic aim, and the stored
    // setting isn't loaded.
    UseAutoAim = CrosshairImage && CrosshairStart;
    if (!UseAutoAim) return;
    LoadAutoAim();
    // Runs even if the loaded setting is off, so that `ChangeAutoAim` can switch the aim on later.
    CallRepeating(0, aimingUpdateRate, &TargetManager::SlowUpdate);
}

void TargetManager::LoadAutoAim() {
    UseAutoAim = BaseProfile::ResolveValue(AutoAimKey, true);
    if (AutoAimToggle) AutoAimToggle->SetOn(UseAutoAim);
}

void TargetManager::SaveAutoAim() const { BaseProfile::StoreValue(UseAutoAim, AutoAimKey); }

void TargetManager::ChangeAutoAim() {
    UseAutoAim = !UseAutoAim;
    if (AutoAimToggle) AutoAimToggle->SetOn(UseAutoAim);
    SaveAutoAim();
}

void TargetManager::OnFrame() {
    // Covers a share of the remaining way: at speed 1 and a frame of 0.02 seconds, 4 of 200
    // pixels.
    ropeAimShift = Lerp(ropeAimShift, crosshairShift, autoAimPositioningSpeed * Time::Delta());
    if (!CrosshairImage) return;
    CrosshairImage->Host().SetPosition(Vec3(UseAutoAim ? RopeAimPosition() : RestPosition(), 0));
    UpdateCrosshair();
}

void TargetManager::UpdateCrosshair() {
    CrosshairImage->SetEnabled(!HideCrosshair);
    if (HideCrosshair) return;
    const bool follows = AutoAimTarget && MoveCrosshair;
    // Without a target the shift is zero, and the crosshair glides back to rest.
    crosshairShift = follows
                         ? Vec2(Camera->WorldToScreen(AutoAimTarget->Position() + TargetLocalOffset())) - RestPosition()
                         : Vec2{};
    CrosshairImage->Color = AutoAimTarget && ColorCrosshair && UseAutoAim ? Colors::Red : CrosshairColor;
}

void TargetManager::SlowUpdate() {
    // Cleared first, so that each early return below leaves no target.
    AutoAimTarget = nullptr;
    if (!IsLive() || !UseAutoAim) return;
    // Goes through the resting point and not the drawn crosshair, so a crosshair that has moved to
    // a target doesn't steer the search.
    const Ray ray = GetCameraScreenPointToRay();
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, Camera->FarClip, AimingLayerMask);
    const Ref<HitEntity> entity = hit ? hit->Collider->Get<HitEntity>() : nullptr;
    if (!entity || entity->Dead || entity->Faction == Faction::Player) return;
    AutoAimTarget = entity->Host();
    autoAimOffset = entity->NpcShootVectorOffset;
}

Vec2 TargetManager::RestPosition() const {
    return CrosshairStart ? Vec2(CrosshairStart->Position()) : Camera->PixelRect().Center();
}

Vec2 TargetManager::CurrCrosshairPosition() const {
    return CrosshairImage ? Vec2(CrosshairImage->Position()) : RestPosition();
}

Ray TargetManager::GetCameraScreenPointToRay() const { return Camera->ScreenRay(RestPosition()); }

CastResult TargetManager::ShootAt(const HitEntity& owner, Vec3 direction, float maxShootDistance) const {
    return ShootFromAt(owner, owner.Position() + HumanoidWeaponHoldPosition, direction, maxShootDistance);
}

CastResult TargetManager::ShootFromAt(const HitEntity& owner, Vec3 fromPos, Vec3 direction,
                                      float maxShootDistance) const {
    return CastWithRay(owner, {fromPos, direction}, maxShootDistance);
}

Vec3 TargetManager::AimPoint() const {
    // Uses the crosshair as drawn, so the automatic aim bends the shot along with it.
    const Ray ray = Camera->ScreenRay(CurrCrosshairPosition());
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, Camera->FarClip, ShootingLayerMask);
    return hit ? hit->Point : ray.At(Camera->FarClip);
}

CastResult TargetManager::ShootFromCamera(const HitEntity& owner, Vec3 scatterVector,
                                          Ref<RangedWeapon> customWeapon) const {
    // Without a custom weapon the distance is 0, which `CastWithRay` takes as the camera's far
    // plane, and the player's current gun is used.
    return ShootFromCamera(owner, scatterVector, customWeapon ? customWeapon->AttackDistance : 0, customWeapon, false);
}

CastResult TargetManager::ShootFromCamera(const HitEntity& owner, Vec3 scatterVector, float maxShotDistance,
                                          Ref<RangedWeapon> customWeapon, bool humanoidShoot) const {
    const Ref<RangedWeapon> gun =
        customWeapon ? customWeapon : PlayerManager::Instance()->WeaponController()->CurrentRangedWeapon();
    // Bare hands, or a weapon without a muzzle, shoot from where a gun would be held.
    const Ref<Object> muzzle = gun ? gun->Muzzle : nullptr;
    Vec3 origin = muzzle ? muzzle->Position() : owner.Position() + HumanoidWeaponHoldPosition;
    // Keeps the muzzle's sideways offset, but takes the hold height and no forward reach: a local
    // (0.3, 1.4, 0.8) becomes (0.3, 1, 0) by default.
    if (humanoidShoot && muzzle)
        origin = owner.Host().PointToWorld({owner.Host().PointToLocal(origin).x, HumanoidWeaponHoldPosition.y, 0});

    Vec3 direction = Normalized(AimPoint() - origin);
    const bool followsMuzzle = muzzle && !gun->IgnoreMuzzleDirection;
    // The aimed point may lie behind the muzzle, for instance on something between camera and
    // weapon. The shot then goes the way the camera looks instead of backwards.
    if (followsMuzzle && Dot(direction, muzzle->Forward()) < 0) direction = Camera->Forward();
    // Scatter is added to the direction and not to the aimed point, so the spread doesn't shrink
    // with distance.
    return CastWithRay(owner, {origin, direction + scatterVector}, maxShotDistance);
}

CastResult TargetManager::CastWithRay(const HitEntity& owner, const Ray& ray, float maxDistance) const {
    if (maxDistance <= 0) maxDistance = Camera->FarClip;
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, maxDistance, ShootingLayerMask);
    // A miss leaves `TargetObject` empty and `TargetType` at `None`.
    if (!hit) return {.HitPosition = ray.At(maxDistance), .HitVector = ray.Direction, .RayLength = maxDistance};

    CastResult result{hit->Collider->Host(), hit->Point, TargetType::Default, {}, ray.Direction, hit->Distance};
    const Ref<HitEntity> entity = hit->Collider->Get<HitEntity>();
    // A shot that meets its own shooter reports the object, but no `HitEntity`.
    if (entity == &owner) return result;
    // Set before the checks below, so the dead and friends are still reported, as `Default` and
    // not `Enemy`.
    result.HitEntity = entity;
    if (!entity || entity->Dead) return result;
    if (FactionsManager::Instance()->GetRelations(owner.Faction, entity->Faction) == Relations::Friendly) return result;
    result.TargetType = TargetType::Enemy;
    if (entity.As<VehicleStatus>()) PierceVehicle(result, ray.Direction);
    return result;
}

}  // namespace Game
