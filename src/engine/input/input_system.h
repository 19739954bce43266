#pragma once

#include <array>
#include <deque>

#include "engine/input/input_event.h"
#include "engine/input/named_controls.h"
#include "engine/input/touch_tracker.h"
#include "engine/scene/system.h"

namespace Engine {

/// Turns the queue of events into one frame's state. An event that would hide an earlier one of the same frame (the
/// release of a key that has only just gone down) waits for the next frame, with everything behind it.
class InputSystem : public System {
public:
    struct KeyState {
        bool IsHeld = false;
        bool Changed = false;
    };

    InputSystem() : System(Order::Input) {}

    void Post(InputEvent event) { queue.push_back(std::move(event)); }
    const KeyState& StateOf(Key key) const { return keys[static_cast<int>(key)]; }
    bool AnyKeyWentDown() const;

    Vec2 MousePosition;
    Vec2 MouseDelta;
    float Wheel = 0;
    bool IsCursorLocked = false;
    std::string TypedText;
    bool IsClaimedForTyping = false;
    TouchTracker Fingers;
    bool FingersPlayedLast = false;
    NamedControls Named;

private:
    void BeginFrame() override;
    void EndFrame() override { Named.EndFrame(); }
    void OnApplicationFocus(bool focused) override;

    void ForgetLastFrame();
    // Each is false when the event has to wait.
    bool Apply(const KeyEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const TextEvent& event);

    std::deque<InputEvent> queue;
    std::array<KeyState, kKeyCount> keys;
    bool mouseButtonChanged = false;
};

}  // namespace Engine
