/*
 * Throws the wheels off a wreck and later refits them, with startedTranforms holding where they
 * belong in between.
 */
#include "game/vehicles/destroyed_car.h"

#include "engine/physics/rigidbody.h"
#include "game/core/pool/pool_manager.h"

namespace Game {

void DestroyedCar::Init() {
    Shed(LeftWheels, -Host().Right());
    Shed(RightWheels, Host().Right());
}

void DestroyedCar::Shed(const std::vector<Ref<Rigidbody>>& wheels, Vec3 direction) {
    for (const Ref<Rigidbody>& wheel : wheels) {
        Object& object = wheel->Host();
        // The local pose has to be read while the wheel still has its parent.
        startedTranforms.push_back({object, object.LocalPosition(), object.LocalRotation()});
        object.SetParent(nullptr);
        wheel->AddForce(direction * WheelPushStrength);
    }
}

Routine DestroyedCar::GatherAfter(float delay) {
    co_await Seconds{delay};
    // Taking the whole list leaves it empty for the next Init.
    for (const auto& [wheel, position, rotation] : std::exchange(startedTranforms, {})) {
        wheel->SetParent(Host());
        wheel->SetLocalPose(position, rotation);
    }
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace Game
