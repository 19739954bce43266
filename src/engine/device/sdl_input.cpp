/*
 * Translates SDL's keyboard, text, mouse, wheel and finger events into the engine's own and hands
 * them to PostInput. PostSdlInput picks a helper by event type, and the helpers convert keys
 * through a table and positions into pixels counted from the bottom left. Positions depend on the
 * current screen size, so a resize has to be measured before the input that follows it.
 */
#include "engine/device/sdl_input.h"

#include <SDL.h>

#include "engine/device/screen.h"
#include "engine/input/input_event.h"

namespace Engine {
namespace {

/// Keys that follow each other in both enumerations.
struct KeyRun {
    // A run maps FirstCode + n to FirstKey + n for n below Length, so reordering Key within a run
    // breaks the mapping.
    SDL_Scancode FirstCode;
    Key FirstKey;
    int Length = 1;
};

// SDL places 0 after 9, on the main row and on the keypad alike, so each 0 needs a run of its own.
// Both Enter keys give the same Key.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_1, Key::Keypad1, 9},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
    {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
    {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

Key KeyAt(SDL_Scancode code) {
    for (const KeyRun& run : kKeyRuns) {
        // SDL_SCANCODE_C lies 2 after SDL_SCANCODE_A, so it becomes Key::A + 2. A code before the
        // run gives a negative offset and is passed over.
        const int offset = code - run.FirstCode;
        if (offset >= 0 && offset < run.Length) return static_cast<Key>(static_cast<int>(run.FirstKey) + offset);
    }
    return Key::None;
}

Key KeyOfMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

// SDL counts y downwards from the top edge: on a screen 720 high, y = 20 becomes 700.
Vec2 FromTopLeft(Vec2 pixels) { return {pixels.x, static_cast<float>(Screen::Height()) - pixels.y}; }

void PostKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyAt(event.keysym.scancode);
    const bool isDown = event.state == SDL_PRESSED;
    // SDL sends no text event for Backspace, so it is added to the typed text here. This comes
    // before the repeat check, so holding the key goes on deleting.
    if (isDown && key == Key::Backspace) PostInput(TextEvent{"\b"});
    if (!event.repeat) PostInput(KeyEvent{key, isDown});
}

void PostMotion(const SDL_MouseMotionEvent& event, Vec2 pixelsPerPoint) {
    // A locked mouse reports its own counts, which do not depend on the display.
    const Vec2 scale = Mouse::IsLocked() ? Vec2{1, 1} : pixelsPerPoint;
    // The position is scaled from points to pixels before it is flipped, because the screen height
    // is in pixels. The vertical movement changes sign for the same upward axis.
    PostInput(
        MouseMoveEvent{FromTopLeft(Vec2(event.x, event.y) * pixelsPerPoint), Vec2(event.xrel, -event.yrel) * scale});
}

void PostButton(const SDL_MouseButtonEvent& event, Vec2 pixelsPerPoint) {
    // The cursor may have been freed since it last moved.
    PostInput(MouseMoveEvent{.Position = FromTopLeft(Vec2(event.x, event.y) * pixelsPerPoint)});
    // Posted after the move, so the click is preceded by its own position.
    PostInput(KeyEvent{KeyOfMouseButton(event.button), event.state == SDL_PRESSED});
}

void PostFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // SDL gives finger positions as fractions of the window, so they are multiplied by the size in
    // pixels and need no pixelsPerPoint: 0.5 across 1280 is 640.
    PostInput(TouchEvent{event.fingerId, phase, FromTopLeft(Vec2{event.x, event.y} * Vec2(Screen::Size()))});
}

}  // namespace

void PostSdlInput(const SDL_Event& event, Vec2 pixelsPerPoint) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return PostInput(TextEvent{event.text.text});
        case SDL_MOUSEMOTION: return PostMotion(event.motion, pixelsPerPoint);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return PostButton(event.button, pixelsPerPoint);
        // The precise value keeps the fractions of a step that smooth wheels and touchpads report.
        case SDL_MOUSEWHEEL: return PostInput(WheelEvent{event.wheel.preciseY});
        case SDL_FINGERDOWN: return PostFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return PostFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return PostFinger(event.tfinger, TouchPhase::Ended);
        default: return;
    }
}

}  // namespace Engine
