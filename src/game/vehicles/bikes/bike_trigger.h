#pragma once

#include "game/game.h"

namespace Game {

class VehicleController;

/// Wraps a two-wheeler's rider: whatever touches him throws him off.
class BikeTrigger : public Component {
public:
    /// Takes the controller of the vehicle that it belongs to.
    void Init();

    Ref<VehicleController> controller;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    static inline int collisionSensorLayerNumber = -1;
};

}  // namespace Game
