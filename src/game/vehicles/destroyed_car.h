#pragma once

#include "game/game.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

/// A pooled wreck, which sheds its wheels and gathers them again before it goes back.
class DestroyedCar : public Component {
public:
    std::vector<Ref<Rigidbody>> LeftWheels, RightWheels;
    float WheelPushStrength = 10;  ///< Newtons, for one step.

    void Init();
    void DeInitWithDelay(float delay) { StartRoutine(GatherAfter(delay)); }

private:
    struct StartedTranform {
        Ref<Engine::Object> Object;
        Vec3 LocalPosition;
        Quat LocalRotation;
    };

    void Shed(const std::vector<Ref<Rigidbody>>& wheels, Vec3 direction);
    Routine GatherAfter(float delay);

    std::vector<StartedTranform> startedTranforms;
};

}  // namespace Game
