#pragma once

#include <memory>

#include "engine/base/ref.h"

namespace Engine {

/// An engine service with work in the frame: physics, animation, drawing. See `Application::Tick` for the order.
class System : public Tracked {
public:
    /// Within one phase, systems run in this order.
    enum class Order { Device, Input, Tweens, Physics, Navigation, Animation, Interface, Drawing, Sound, Storage };

    explicit System(Order order) : order(order) {}
    Order Rank() const { return order; }

    /// After the clock has advanced: take in input, send pointer events.
    virtual void BeginFrame() {}
    /// Once a frame, before its physics steps, however many there will be.
    virtual void BeforePhysicsSteps() {}
    /// Once a step, after the step hooks: simulate, then send trigger and collision hooks.
    virtual void Simulate() {}
    /// Once a frame, between the physics steps and the frame hooks.
    virtual void AfterPhysicsSteps() {}
    /// After frame hooks, routines and delayed calls.
    virtual void Animate() {}
    /// After the after-animation hooks, when everything is in place: particles, layout, sound.
    virtual void Settle() {}
    virtual void Draw() {}
    /// After the frame's destructions.
    virtual void EndFrame() {}

    /// After the components' hooks of the same name.
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    /// After all objects are gone.
    virtual void OnApplicationEnd() {}

private:
    Order order;
};

namespace Detail {
void Install(std::unique_ptr<System> system);
}

/// The running application's system of that type, made on first use. It outlives every object.
template <class T>
T& Use() {
    static Ref<T> instance;
    if (!instance) {
        auto system = std::make_unique<T>();
        instance = *system;
        Detail::Install(std::move(system));
    }
    return *instance;
}

}  // namespace Engine
