#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// clang-format off
/// Keys go by their place on a US keyboard, so W A S D lie together in every layout. Mouse buttons count as keys.
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    KeypadPeriod, KeypadMinus, KeypadPlus,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Minus, Equals,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::MouseMiddle) + 1;

constexpr bool IsMouseButton(Key key) { return key >= Key::MouseLeft; }

/// Short enough for the corner of an on-screen button: "E", "Shift", "LMB". Empty for `Key::None`.
std::string KeyLabel(Key key);

}  // namespace Engine
