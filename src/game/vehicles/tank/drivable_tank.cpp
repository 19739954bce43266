/*
 * Adds a pooled gun controller to the general vehicle's life cycle. Drive attaches it and sets it
 * up, while GetOut and DeInit give it back through one helper, with a before-return handler to
 * shut it down.
 */
#include "game/vehicles/tank/drivable_tank.h"

#include "engine/physics/collision.h"
#include "game/character/player/player.h"
#include "game/population/autopilot/autopilot.h"
#include "game/population/dummy_driver.h"
#include "game/population/npc/base_status_npc.h"
#include "game/vehicles/attach.h"
#include "game/vehicles/tank/tank_gun_controller.h"

namespace Game {

bool DrivableTank::IsAbleToEnter() const {
    const bool crewAboard = GetInChildren<Autopilot>() && DummyDriver && DummyDriver->HaveDriver();
    if (crewAboard && !DummyDriver->DriverDead) return false;
    return DrivableVehicle::IsAbleToEnter();
}

void DrivableTank::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    // A tank without the template is driven unarmed, and a repeated Drive keeps the controls it
    // already has.
    if (!GunController || gunControll) return;
    gunControll = AttachFromPool(GunController, Host()).Get<TankGunController>();
    PoolManager::Instance()->AddBeforeReturnEvent(gunControll, {this, &DrivableTank::OnGunControllerReturning});
    gunControll->Init(*this, driver);
}

void DrivableTank::OnGunControllerReturning(Object& guns) {
    if (const Ref<TankGunController> controls = guns.Get<TankGunController>()) controls->DeInit();
}

void DrivableTank::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGunController();
}

void DrivableTank::DeInit() {
    DrivableVehicle::DeInit();
    ReturnGunController();
}

void DrivableTank::ReturnGunController() {
    // The field is cleared as the object is handed over, so GetOut followed by DeInit returns it
    // once.
    if (gunControll) PoolManager::Instance()->ReturnToPool(std::exchange(gunControll, nullptr));
}

void DrivableTank::OnCollisionSpecific(const Collision& collision) {
    constexpr float kRunOverDamage = 100;
    if (!collision.OtherObject || collision.Contacts.empty()) return;
    const Ref<BaseStatusNPC> npc = collision.OtherObject->Get<BaseStatusNPC>();
    if (!npc) return;
    // One collision does damage once, at its first contact, however many points touch.
    const ContactPoint& contact = collision.Contacts.front();
    npc->OnHit(DamageType::Collision, CurrentDriver, kRunOverDamage, contact.Point, contact.Normal, 0);
}

}  // namespace Game
