/*
 * Gives a vehicle its car wheels, and a set of door parts borrowed from the pool while someone
 * gets in or out. OpenVehicleDoor swaps the simple model for the parts and CloseDoorAfter gives
 * them back, though Drive and DeInit may do so earlier. These returns go through
 * OnDoorPartsReturning, which clears the shared state, so the callers don't have to.
 */
#include "game/vehicles/cars/drivable_car.h"

#include "engine/physics/wheel_collider.h"
#include "game/vehicles/attach.h"
#include "game/vehicles/cars/car_specific.h"

namespace Game {

void DrivableCar::OnCreate() {
    DrivableVehicle::OnCreate();
    if (!Get<SteeringWheels>()) Log::Warning("Drivable car without steeringWheels");
    wheels = Host().GetAllInChildren<WheelCollider>(Inactive::Include);
    if (wheels.empty()) Log::Error("Drivable car without wheels");
}

bool DrivableCar::IsAbleToEnter() const {
    return !whileDoorOpenLock && DrivableVehicle::IsAbleToEnter() && !DeepInWater;
}

void DrivableCar::Drive(Player& driver) {
    // Returning the parts shows the simple model, so it comes before the base call that hides it.
    ReturnDoorParts();
    DrivableVehicle::Drive(driver);
}

void DrivableCar::DeInit() {
    ReturnDoorParts();
    DrivableVehicle::DeInit();
}

void DrivableCar::CheckLocationOnGround() { OnGround = std::ranges::any_of(wheels, &WheelCollider::IsGrounded); }

void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    const Vec3 centre = VehiclePoints.CenterOfMass ? VehiclePoints.CenterOfMass->Position() : Position();
    float lean = 0;
    for (const Ref<WheelCollider>& wheel : wheels) {
        // The share of the spring's travel in use. Left and right wheels pull the sum opposite
        // ways: at 0.8 m from the centre, 0.6 on the left and 0.2 on the right give 0.48 - 0.16 =
        // 0.32, while equal stretches cancel out.
        const float extension = Distance(wheel->WheelPosition(), wheel->Position()) / wheel->SuspensionDistance;
        lean += extension * Dot(centre - wheel->WheelPosition(), Host().Right());
    }
    MainRigidbody()->AddRelativeTorque(kForward * (lean * force));
}

void DrivableCar::OnTriggerEnter(Collider& other) {
    constexpr float kBoostSpeed = 40;  ///< Metres per second.
    if (other.Host().HasTag("Booster")) MainRigidbody()->SetVelocity(Forward() * kBoostSpeed);
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
    if (controller || vehicleSpecific || !VehicleSpecificPrefab) return;
    vehicleSpecific = AttachFromPool(VehicleSpecificPrefab, Host());
    whileDoorOpenLock = true;
    PoolManager::Instance()->AddBeforeReturnEvent(vehicleSpecific, {this, &DrivableCar::OnDoorPartsReturning});
    SimpleModel->SetActive(false);

    const Ref<CarSpecific> parts = vehicleSpecific->Get<CarSpecific>();
    if (parts) {
        ChangeBodyColor(parts->BodyRenderers);
        parts->SwingDoor(
            door == VehicleDoor::RightDoor ? CarSpecific::RightDoorOpenTrigger : CarSpecific::LeftDoorOpenTrigger,
            isGettingIn);
    }
    StartRoutine(CloseDoorAfter(parts ? parts->GetOutAnimationTime : 1));
}

Routine DrivableCar::CloseDoorAfter(float delay) {
    // With the default 3 seconds the lock opens after 1.5, while the parts are still worn.
    co_await Seconds{delay / 2};
    whileDoorOpenLock = false;
    co_await Seconds{delay / 2};
    ReturnDoorParts();
}

void DrivableCar::ReturnDoorParts() {
    if (vehicleSpecific) PoolManager::Instance()->ReturnToPool(vehicleSpecific);
}

void DrivableCar::OnDoorPartsReturning(Object&) {
    whileDoorOpenLock = false;
    vehicleSpecific = nullptr;
    // A driven car keeps its simple model hidden.
    if (!controller) SimpleModel->SetActive(true);
}

void DrivableCar::ReleaseBrakes() {
    for (const Ref<WheelCollider>& wheel : wheels) wheel->BrakeTorque = 0;
}

}  // namespace Game
