#pragma once

#include "game/vehicles/drivable_vehicle.h"

namespace Engine {
class CapsuleCollider;
}

namespace Game {

class MechAnimationController;
class MechGunController;

/// A walking machine. Its animation moves it; the driver is hidden inside, and works two guns and a launcher.
class DrivableMech : public DrivableVehicle {
public:
    Template GunControllerPrefab;
    Ref<MechAnimationController> AnimationController;
    Ref<Object> mainTarget;
    Ref<CapsuleCollider> mainCollider;
    Ref<Object> rotatedPart;  ///< What a spider turns towards the camera's view.
    Ref<Object> fixCameraTarget;
    Ref<Object> LasergunPoint1, LasergunPoint2;
    Ref<Object> LauncherPoint1;  ///< The launcher sits on its parent.
    Ref<Object> testObject;

    Ref<MechGunController> GunController() const { return gunControll; }

    void Init() override;
    void DeInit() override;
    VehicleType GetVehicleType() const override { return VehicleType::Mech; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    void Drive(Player& driver) override;
    void GetOut() override;
    /// Keeps it upright while it is driven, and lets it settle once it is left.
    void FreezeRotation(bool freeze);

private:
    void OnGunControllerReturning(Object& returning);

    Ref<MechGunController> gunControll;
};

}  // namespace Game
