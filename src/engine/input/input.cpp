/*
 * Gives the game plain functions for keys, mouse, touches and named input, all answered from one
 * InputSystem. Events enter through PostInput, and the queries read the state that the system
 * makes of them. Nothing is stored here, so each call looks the system up anew.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace Engine {
namespace {

InputSystem& State() { return Use<InputSystem>(); }

}  // namespace

void PostInput(InputEvent event) { State().Post(std::move(event)); }

bool Keys::IsHeld(Key key) { return State().StateOf(key).IsHeld; }
// Changed tells only that the key switched; whether it is held now tells which way. One state
// therefore never counts as both down and up.
bool Keys::WentDown(Key key) { return State().StateOf(key).Changed && IsHeld(key); }
bool Keys::WentUp(Key key) { return State().StateOf(key).Changed && !IsHeld(key); }
bool Keys::AnyWentDown() { return State().AnyKeyWentDown(); }
const std::string& Keys::TypedText() { return State().TypedText; }
void Keys::ClaimForTyping() { State().IsClaimedForTyping = true; }

Vec2 Mouse::Position() { return State().MousePosition; }
Vec2 Mouse::Delta() { return State().MouseDelta; }
float Mouse::Wheel() { return State().Wheel; }
bool Mouse::IsLocked() { return State().IsCursorLocked; }
// Only notes the wish. The window passes it on to SDL after the tick, in Window::FollowCursorLock.
void Mouse::SetLocked(bool locked) { State().IsCursorLocked = locked; }

std::span<const Touch> Touchscreen::Touches() { return State().Fingers.Touches(); }
bool Touchscreen::IsInUse() { return State().FingersPlayedLast; }

float NamedInput::Axis(std::string_view name) { return State().Named.Axis(name); }
bool NamedInput::IsHeld(std::string_view name) { return State().Named.IsHeld(name); }
bool NamedInput::WentDown(std::string_view name) { return State().Named.WentDown(name); }
bool NamedInput::WentUp(std::string_view name) { return State().Named.WentUp(name); }
void NamedInput::Press(std::string_view name, Ref<const Tracked> holder) { State().Named.Press(name, holder); }
void NamedInput::Release(std::string_view name) { State().Named.Release(name); }
Key NamedInput::KeyOf(std::string_view name) { return State().Named.KeyOf(name); }
void NamedInput::GiveToInterface(Key button) { State().Named.GiveToInterface(button); }

// Both lists are taken by value and moved on, so a caller that passes temporaries pays for no
// copy.
void NamedInput::Bind(std::vector<KeyBinding> keys, std::vector<MotionBinding> motions) {
    State().Named.Bind(std::move(keys), std::move(motions));
}

// The axis registers itself under its name as it is built, so no separate call is needed.
VirtualAxis::VirtualAxis(std::string_view name) { State().Named.Register(name, *this); }

}  // namespace Engine
