/*
 * Turns the posted events into one frame's state. BeginFrame first clears what lasts a single
 * frame, then applies events from the front of the queue until it is empty or an Apply refuses
 * one. The refused event stays in front, so nothing overtakes it. Named controls come last, since
 * they read the keys and mouse as set here.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <utility>

namespace Engine {

bool InputSystem::AnyKeyWentDown() const {
    return std::ranges::any_of(keys, [](const KeyState& key) { return key.IsHeld && key.Changed; });
}

void InputSystem::BeginFrame() {
    ForgetLastFrame();
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
    // Reading the claim also clears it, so a claim made in one frame silences the keys in the next
    // and has to be renewed.
    Named.BeginFrame(std::exchange(IsClaimedForTyping, false));
}

void InputSystem::ForgetLastFrame() {
    for (KeyState& key : keys) key.Changed = false;
    mouseButtonChanged = false;
    MouseDelta = {};
    Wheel = 0;
    TypedText.clear();
    Fingers.BeginFrame();
}

void InputSystem::OnApplicationFocus(bool focused) {
    if (focused) return;
    // The releases will go to another window.
    for (int key = 0; key < kKeyCount; ++key) Post(KeyEvent{static_cast<Key>(key), false});
    for (const TouchEvent& event : Fingers.Cancellations()) Post(event);
    Named.ReleaseAll();
}

bool InputSystem::Apply(const KeyEvent& event) {
    KeyState& key = keys[static_cast<int>(event.Key)];
    // An event that changes nothing is used up, not kept waiting: a repeated press, or the release
    // that a loss of focus posts for a key already up.
    if (event.Key == Key::None || key.IsHeld == event.IsDown) return true;
    // Down, up and down again in one frame are thus spread over three.
    if (key.Changed) return false;
    key = {.IsHeld = event.IsDown, .Changed = true};
    if (event.IsDown) FingersPlayedLast = false;
    mouseButtonChanged |= IsMouseButton(event.Key);
    return true;
}

bool InputSystem::Apply(const MouseMoveEvent& event) {
    if (!IsCursorLocked) {
        // A click belongs to the place where it was made.
        if (mouseButtonChanged) return false;
        MousePosition = event.Position;
    }
    MouseDelta += event.Delta;
    if (event.Delta != Vec2{}) FingersPlayedLast = false;
    return true;
}

bool InputSystem::Apply(const TouchEvent& event) {
    if (!Fingers.Apply(event)) return false;
    if (event.Phase == TouchPhase::Began) FingersPlayedLast = true;
    return true;
}

bool InputSystem::Apply(const WheelEvent& event) {
    Wheel += event.Notches;
    return true;
}

bool InputSystem::Apply(const TextEvent& event) {
    TypedText += event.Text;
    return true;
}

}  // namespace Engine
