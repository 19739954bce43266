/*
 * Holds a motorcycle upright by freezing its roll while it is ridden, and lets it topple again
 * once its rider is gone or it goes back to the pool. Two kinds of rider pass through here: a
 * player, for whom a controller is set and who is thrown by that controller, and a dummy driver,
 * whose hits and crashes are handled in this class. Subscriptions to a dummy's status last until
 * he returns to his own pool.
 */
#include "game/vehicles/bikes/drivable_motorcycle.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/character/sensors/water_sensor.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/driver_status.h"
#include "game/population/dummy_driver.h"
#include "game/vehicles/bikes/bike_trigger.h"
#include "game/vehicles/bikes/motorcycle_controller.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

constexpr float kSteerStabilizationRate = 15;  ///< Per second.

}  // namespace

Ref<Animator> DrivableMotorcycle::animator() const { return GetInChildren<Animator>(); }

bool DrivableMotorcycle::InWater() const { return WaterSensor && WaterSensor->InWater(); }

void DrivableMotorcycle::Init() {
    DrivableVehicle::Init();
    // A pooled bike must not keep a frozen roll for its next use, so the pool calls back before it
    // takes the bike in.
    PoolManager::Instance()->AddBeforeReturnEvent(Host(), {this, &DrivableMotorcycle::OnReturning});
    // The centre of mass only takes while the body is free to turn.
    MainRigidbody()->SetFrozenRotation({});
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
}

void DrivableMotorcycle::OnReturning(Object&) { FreeRoll(); }

// Called when nobody holds the bike up any more: with the roll unfrozen, physics can tip it over.
void DrivableMotorcycle::FreeRoll() {
    MainRigidbody()->ResetInertia();
    ConstraintsSetup(false);
}

// Replaces the whole frozen set, so pitch and yaw are free either way and only the roll, about Z,
// follows isIn.
void DrivableMotorcycle::ConstraintsSetup(bool isIn) { MainRigidbody()->SetFrozenRotation({.Z = isIn}); }

void DrivableMotorcycle::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    // This goes before the roll is frozen on the next line, for the same reason as in Init.
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ConstraintsSetup(true);
    if (BikeTrigger) {
        BikeTrigger->Host().SetActive(true);
        BikeTrigger->Init();
    }
}

void DrivableMotorcycle::GetOut() {
    DrivableVehicle::GetOut();
    if (BikeTrigger) BikeTrigger->Host().SetActive(false);
}

void DrivableMotorcycle::StopVehicle() {
    constexpr float kParkingBrake = 400;  ///< Newton metres.
    // The torques stay on the colliders after this call, so the brake goes on holding the bike
    // until something writes a new value, as MotorcycleController::Braking does in each frame of
    // riding.
    for (const Ref<WheelCollider>& wheel : Host().GetAllInChildren<WheelCollider>())
        wheel->MotorTorque = 0, wheel->BrakeTorque = kParkingBrake;
    MainRigidbody()->SetVelocity(kZero);
}

void DrivableMotorcycle::SteerStabilization(float steer) {
    const Vec3 angles = Host().EulerAngles();
    // Eases the roll towards half the steer, on the opposite sign: a steer of 20 aims at -10
    // degrees. In a frame of 1/60 s it covers 15 / 60, a quarter of what is left. LerpAngle takes
    // the short way round, so a reading of 350 counts as -10.
    const float roll = LerpAngle(angles.z, -steer / 2, Time::Delta() * kSteerStabilizationRate);
    Host().SetEulerAngles({angles.x, angles.y, roll});
}

Vec3 DrivableMotorcycle::GetExitPosition(bool toLeft) const {
    // Entry 0 is the left side and entry 1 the right; at() throws if the vehicle has fewer points.
    return VehiclePoints.EnterFromPositions.at(toLeft ? 0 : 1)->Position();
}

// Casts a ray to each side from half the vehicle's height. The result is true only if both sides
// are blocked, and offset then points straight up. With one side blocked the result is false, yet
// offset still holds the way from the driver to that side's enter point; with none it is zero.
bool DrivableMotorcycle::IsDoorBlockedOffset(LayerMask blockedLayerMask, const Object& driver, Vec3& offset,
                                             bool) const {
    offset = kZero;
    const Vec3 origin = Position() + Host().Up() * (VehicleSpecificPrefab->MaxHeight / 2);
    const Vec3 right = Host().Right();
    const bool leftHit = Physics::Raycast(origin, -right, ExitLeftMinDistance, blockedLayerMask).has_value();
    if (leftHit) offset = VehiclePoints.EnterFromPositions.at(0)->Position() - driver.Position();
    const bool rightHit = Physics::Raycast(origin, right, ExitRightMinDistance, blockedLayerMask).has_value();
    if (rightHit) offset = VehiclePoints.EnterFromPositions.at(1)->Position() - driver.Position();
    if (leftHit && rightHit) offset = Host().Up() * ExitUpMinDistance;
    return leftHit && rightHit;
}

void DrivableMotorcycle::SetDummyDriver(Game::DummyDriver& driver) {
    DrivableVehicle::SetDummyDriver(driver);
    if (driver.DriverStatus) {
        riderStatus = driver.DriverStatus;
        riderStatus->DamageEvent.Add(this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
    }
    // The rider is pooled apart from the bike, so his hits must be unhooked before he is reused,
    // or they would still reach this bike.
    PoolManager::Instance()->AddBeforeReturnEvent(driver, {this, &DrivableMotorcycle::OnRiderReturning});
}

void DrivableMotorcycle::OnRiderReturning(Object&) {
    if (riderStatus) riderStatus->DamageEvent.Remove(this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
    riderStatus = nullptr;
    // While a controller is set somebody is riding, and the roll has to stay frozen for him.
    if (!controller) FreeRoll();
}

void DrivableMotorcycle::OnDriverStatusDamageEvent(float damage, Ref<HitEntity> owner) {
    if (controller || !DummyDriver || !DummyDriver->HaveDriver()) return;
    // Towards the shooter; the negative factor turns it away from him.
    const Vec3 towardsShooter = owner ? owner->Position() - Position() : Forward();
    // A shooter at the bike's own position gives no direction to normalise, so forward stands in.
    const Vec3 shot = Length(towardsShooter) > 0 ? Normalized(towardsShooter) : Forward();
    // A damage of 100 gives 100 * -0.003 = -0.3, a push of length 0.3 away from the shooter.
    DummyDriver->DropRagdoll(owner, shot * (damage * DamageForDropMultipler), !DummyDriver->DriverDead, false, 0);
    FreeRoll();
}

void DrivableMotorcycle::OnCollisionEnter(const Collision& collision) {
    DrivableVehicle::OnCollisionEnter(collision);
    if (collision.Contacts.empty()) return;
    const float impact = Dot(collision.RelativeVelocity, collision.Contacts.front().Normal);
    if (const Ref<MotorcycleController> rider = controller.As<MotorcycleController>()) rider->DropFromSpeed(impact);
    // The limit is exclusive and signed: 10 leaves the dummy seated, 10.5 throws him, and a
    // negative impact does nothing. A ridden bike is left to its controller above.
    if (impact > SpeedForDrop && !controller && DummyDriver && DummyDriver->HaveDriver()) {
        const Ref<DrivableVehicle> other =
            collision.OtherObject ? collision.OtherObject->Get<DrivableVehicle>() : Ref<DrivableVehicle>{};
        DummyDriver->DropRagdoll(other ? other->CurrentDriver : nullptr, collision.Contacts.front().Normal, true, false,
                                 0);
        FreeRoll();
    }
}

}  // namespace Game
