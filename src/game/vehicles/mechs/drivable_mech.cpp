/*
 * Wraps the common vehicle behaviour with what a mech needs: its gun controller comes from the
 * pool when someone drives and goes back on leaving, and the body is held upright in between.
 */
#include "game/vehicles/mechs/drivable_mech.h"

#include "engine/physics/rigidbody.h"
#include "game/character/player/player.h"
#include "game/vehicles/attach.h"
#include "game/vehicles/mechs/mech_animation_controller.h"
#include "game/vehicles/mechs/mech_gun_controller.h"

namespace Game {

void DrivableMech::Init() {
    DrivableVehicle::Init();
    MainRigidbody()->ResetInertia();
    if (!AnimationController) AnimationController = Get<MechAnimationController>();
}

void DrivableMech::DeInit() {
    DrivableVehicle::DeInit();
    MainRigidbody()->ResetInertia();
}

void DrivableMech::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    FreezeRotation(true);
    if (!GunControllerPrefab || gunControll) return;
    gunControll = AttachFromPool(GunControllerPrefab, Host()).Get<MechGunController>();
    // Going back to the pool runs DeInit through this hook, which hands the weapons back before
    // their controller goes; GetOut relies on it.
    PoolManager::Instance()->AddBeforeReturnEvent(gunControll, {this, &DrivableMech::OnGunControllerReturning});
    gunControll->Init(*this, driver);
}

void DrivableMech::OnGunControllerReturning(Object& returning) {
    if (const Ref<MechGunController> guns = returning.Get<MechGunController>()) guns->DeInit();
}

void DrivableMech::GetOut() {
    DrivableVehicle::GetOut();
    FreezeRotation(false);
    if (gunControll) PoolManager::Instance()->ReturnToPool(std::exchange(gunControll, nullptr));
}

void DrivableMech::FreezeRotation(bool freeze) {
    // Y stays free, so the mech can still turn while it cannot tip.
    MainRigidbody()->SetFrozenRotation(freeze ? FrozenAxes{.X = true, .Z = true} : FrozenAxes{});
}

}  // namespace Game
