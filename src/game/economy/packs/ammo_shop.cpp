/*
 * Turns the camera to the counter and back, and slides stands along their local x. InitCamera
 * saves the mode and target that DeInitCamera restores, so the calls must come in pairs: a second
 * InitCamera in a row would save the shop's own view as the old one.
 */
#include "game/economy/packs/ammo_shop.h"

#include "game/camera/camera_manager.h"
#include "game/camera/camera_mode.h"

namespace Game {

void AmmoShop::InitCamera() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    oldCameraMode = cameras->GetCurrentCameraMode();
    oldCameraTarget = cameras->CameraTarget;
    cameras->SetMode(cameraMode);
    // An index outside the list leaves the camera target alone, though the mode has already
    // changed.
    if (currentWeapIndex >= 0 && currentWeapIndex < std::ssize(Weapons))
        cameras->SetCameraTarget(Weapons[currentWeapIndex].WeaponObject);
}

void AmmoShop::DeInitCamera() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    cameras->SetCameraTarget(oldCameraTarget);
    cameras->SetMode(oldCameraMode);
}

void AmmoShop::DeInitShop() {
    MoveWeapon(lastMovableObject, false);
    DeInitCamera();
}

void AmmoShop::MoveWeapon(Ref<Object> object, bool forward) {
    if (!object) return;
    const Vec3 at = object->LocalPosition();
    StartRoutine(Slide(object, {forward ? static_cast<float>(PushStrength) : 0.0f, at.y, at.z}));
}

// Ends once the stand is within kCloseEnough of the target; from 0 to -1 at 0.1 a frame takes
// about ten frames.
Routine AmmoShop::Slide(Ref<Object> object, Vec3 target) {
    // A fixed step a frame, whatever its length.
    while (object && Distance(object->LocalPosition(), target) >= kCloseEnough) {
        co_await EndOfFrame{};
        // The object may be destroyed during the wait, so it is tested again before use.
        if (!object) co_return;
        object->SetLocalPosition(MoveTowards(object->LocalPosition(), target, PushSpeed));
    }
}

void AmmoShop::MoveWeaponImmediatly(Ref<Object> object, bool forward) {
    // A slide still running would drag the stand away from the place set below.
    StopAllRoutines();
    if (!object) return;
    Vec3 at = object->LocalPosition();
    at.x = forward ? static_cast<float>(PushStrength) : 0.0f;
    object->SetLocalPosition(at);
}

}  // namespace Game
