#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/input/input.h"

namespace Engine {

struct KeyEvent {
    Engine::Key Key;
    bool IsDown;
};

struct MouseMoveEvent {
    Vec2 Position;
    Vec2 Delta;
};

struct WheelEvent {
    float Notches;
};

struct TouchEvent {
    std::int64_t Finger;  ///< Any number that tells this finger from the others that are down.
    TouchPhase Phase;
    Vec2 Position;
};

struct TextEvent {
    std::string Text;
};

using InputEvent = std::variant<KeyEvent, MouseMoveEvent, WheelEvent, TouchEvent, TextEvent>;

/// Where all input enters, from the window or from a test. It takes effect when the next frame begins.
void PostInput(InputEvent event);

}  // namespace Engine
