/*
 * Shows the rider's trigger while someone rides and hides it when he gets off. Every collision
 * with contacts is reduced to one impact speed and passed to the bicycle's controller, which
 * decides whether he falls.
 */
#include "game/vehicles/bikes/drivable_bike.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/vehicles/bikes/bike_controller.h"
#include "game/vehicles/bikes/bike_trigger.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {

Ref<Animator> DrivableBike::animator() const { return metarig ? metarig->Parent()->Get<Animator>() : nullptr; }

// Without this a parked bicycle would have no health at all, and the first bump would blow it up.
void DrivableBike::Init() { GetVehicleStatus()->Initialization(true); }

void DrivableBike::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    if (!BikeTrigger) return;
    BikeTrigger->Host().SetActive(true);
    BikeTrigger->Init();
}

void DrivableBike::GetOut() {
    DrivableVehicle::GetOut();
    if (BikeTrigger) BikeTrigger->Host().SetActive(false);
}

void DrivableBike::OnCollisionEnter(const Collision& collision) {
    DrivableVehicle::OnCollisionEnter(collision);
    // front() below needs at least one contact.
    if (collision.Contacts.empty()) return;
    const Ref<BikeController> rider = controller.As<BikeController>();
    // Only motion along the normal counts: sliding past a wall at 20 m/s gives about 0, while
    // meeting it head-on gives a magnitude of 20.
    if (rider) rider->DropFromSpeed(Dot(collision.RelativeVelocity, collision.Contacts.front().Normal));
}

}  // namespace Game
