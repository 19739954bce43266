/*
 * Runs the frame's animation phase: switching an Animated component on lists it with the system,
 * which steps the live ones in turn and afterwards drops the rest.
 */
#include "engine/animation/animated.h"

#include "engine/scene/system.h"

namespace Engine {

class AnimationSystem : public System {
public:
    AnimationSystem() : System(Order::Animation) {}

    // The flag turns away a component that is switched off and on again before the sweep, which
    // would otherwise be animated twice a frame.
    void Add(Animated& component) {
        if (!std::exchange(component.listed, true)) components.emplace_back(component);
    }

    void Animate() override {
        const float unscaled = std::min(Time::RealDelta(), Time::kLongestFrame);
        // By index: an event may switch on another animator, which then still gets its first pose in this frame.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Animated* component = components[i].Get();
            if (!component || !component->IsLive()) continue;
            const float seconds = component->UsesUnscaledTime ? unscaled : Time::Delta();
            Guarded(components[i], "animation", [&] { component->Animate(seconds); });
        }
        // Clears the flag while dropping a component, so that its next OnEnable lists it again.
        std::erase_if(components, [](const Ref<Animated>& component) {
            return !component || !(component->listed = component->IsLive());
        });
    }

private:
    std::vector<Ref<Animated>> components;
};

void Animated::OnEnable() { Use<AnimationSystem>().Add(*this); }

}  // namespace Engine
