/*
 * Gives a key its short label. Letters, digits, keypad digits and function keys are worked out
 * from their distance to the first key of their run; the others are looked up in a table.
 */
#include "engine/input/key.h"

#include <fmt/format.h>

#include <string_view>

namespace Engine {
namespace {

struct Label {
    Engine::Key Key;
    std::string_view Text;
};

constexpr Label kLabels[] = {
    {Key::KeypadPeriod, "Num ."},
    {Key::KeypadMinus, "Num -"},
    {Key::KeypadPlus, "Num +"},
    {Key::Space, "Space"},
    {Key::Enter, "Enter"},
    {Key::Escape, "Esc"},
    {Key::Tab, "Tab"},
    {Key::Backspace, "Back"},
    {Key::Delete, "Del"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::Minus, "-"},
    {Key::Equals, "="},
    {Key::Left, "←"},
    {Key::Right, "→"},
    {Key::Up, "↑"},
    {Key::Down, "↓"},
    {Key::LeftShift, "Shift"},
    {Key::RightShift, "Shift"},
    {Key::LeftControl, "Ctrl"},
    {Key::RightControl, "Ctrl"},
    {Key::LeftAlt, "Alt"},
    {Key::RightAlt, "Alt"},
    {Key::MouseLeft, "LMB"},
    {Key::MouseRight, "RMB"},
    {Key::MouseMiddle, "MMB"},
};

}  // namespace

std::string KeyLabel(Key key) {
    const auto within = [key](Key first, Key last) { return key >= first && key <= last; };
    const auto after = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };

    // This needs the letters to stay unbroken and in order in the enum: D lies 3 after A, and 'A'
    // + 3 is 'D'.
    if (within(Key::A, Key::Z)) return std::string(1, static_cast<char>('A' + after(Key::A)));
    if (within(Key::Digit0, Key::Digit9)) return fmt::to_string(after(Key::Digit0));
    if (within(Key::Keypad0, Key::Keypad9)) return fmt::format("Num {}", after(Key::Keypad0));
    // Distances count from 0 but these names from 1: F5 lies 4 after F1.
    if (within(Key::F1, Key::F12)) return fmt::format("F{}", after(Key::F1) + 1);
    for (const Label& label : kLabels) {
        // Left and right Shift share a label, so a label does not identify its key.
        if (label.Key == key) return std::string(label.Text);
    }
    // Besides `Key::None`, a key that has neither a run nor a row in the table ends up here.
    return {};
}

}  // namespace Engine
