/*
 * Sets drive and brakes on a pair of wheels and passes over a wheel that is null.
 */
#include "game/vehicles/bikes/two_wheels.h"

#include "engine/physics/wheel_collider.h"

namespace Game::TwoWheels {

void SetBrakes(const Ref<WheelCollider>& front, const Ref<WheelCollider>& rear, float frontTorque, float rearTorque) {
    if (front) front->BrakeTorque = frontTorque;
    if (rear) rear->BrakeTorque = rearTorque;
}

bool AnyGrounded(const Ref<WheelCollider>& front, const Ref<WheelCollider>& rear) {
    return (front && front->IsGrounded()) || (rear && rear->IsGrounded());
}

void Release(Ref<WheelCollider>& front, Ref<WheelCollider>& rear, float brakeTorque) {
    if (rear) rear->MotorTorque = 0;
    // The torques go on before the references are cleared. Both are the caller's own, so he must
    // not use them afterwards.
    SetBrakes(front, rear, brakeTorque, brakeTorque);
    front = rear = nullptr;
}

}  // namespace Game::TwoWheels
