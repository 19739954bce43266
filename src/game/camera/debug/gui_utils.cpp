/*
 * Stacks rows from the top down, and draws a label and a control in each. The controls pass their
 * result through Change, which stores it and reports whether it differs. The running `top` places
 * the next row and also serves as the total height.
 */
#include "game/camera/debug/gui_utils.h"

#include <charconv>

#include "engine/ui/immediate.h"

namespace Game {
namespace {

namespace Immediate = Ui::Immediate;

constexpr float kRowHeight = 24;
constexpr float kGap = 3;
constexpr float kLabelFontSize = 14;

template <class T>
bool Change(T& value, const T& edited) {
    // std::exchange returns the old value, which is then compared with the new one.
    return std::exchange(value, edited) != edited;
}

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a finite number: "1.5" is accepted, while "1.5x", an empty text and
    // "inf" are not.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return {};
    return number;
}

}  // namespace

// Yields the old `top` and moves it past the row and its gap: rows 24 high start at 0, 27 and 54.
Rect GUIUtils::NextRow(float height) { return {0, std::exchange(top, top + height + kGap), width, height}; }

Rect GUIUtils::NextControl(std::string_view label) {
    const Rect row = NextRow(kRowHeight);
    Immediate::Label({row.x, row.y, labelMaxWidth, row.height}, label, kLabelFontSize);
    return Rect::Between(row.Min() + Vec2{labelMaxWidth, 0}, row.Max());
}

bool GUIUtils::SliderEdit(std::string_view label, float min, float max, float& value) {
    // A value outside the limits is brought inside as soon as its row is drawn, and counts as a
    // change.
    return Change(value, Clamp(Immediate::Slider(NextControl(label), value, min, max), min, max));
}

bool GUIUtils::Toggle(std::string_view label, bool& value) {
    return Change(value, Immediate::Toggle(NextControl(label), value, ""));
}

bool GUIUtils::String(std::string_view label, std::string& input) {
    return Change(input, Immediate::TextField(NextControl(label), input));
}

bool GUIUtils::Numbers(std::string_view label, std::span<float> components) {
    Rect field = NextControl(label);
    // In a row 360 wide, 230 remain beside the label, so each of two fields gets 115 - 3 = 112.
    field.width = field.width / components.size() - kGap;
    bool isChanged = false, isReadable = true;
    for (float& component : components) {
        const std::optional<float> typed = ParseNumber(Immediate::TextField(field, fmt::format("{}", component)));
        isReadable = isReadable && typed;
        if (isReadable) isChanged |= Change(component, *typed);
        field.x += field.width + kGap;
    }
    return isChanged;
}

void GUIUtils::Separator(std::string_view label, float height) { Immediate::Box(NextRow(height), label); }

}  // namespace Game
