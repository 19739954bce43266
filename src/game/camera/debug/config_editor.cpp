/*
 * Draws a scrolling window with one row per editable parameter, grouped by mode, and writes edits
 * straight into the Config it is given. The whole window is laid out anew on each pass; only the
 * scroll position, the content height and the transitions switch are kept between passes.
 */
#include "game/camera/debug/config_editor.h"

#include "engine/device/screen.h"
#include "engine/ui/immediate.h"
#include "game/camera/config/config.h"
#include "game/camera/debug/gui_utils.h"

namespace Game {
namespace {

constexpr float kHeadingHeight = 23;

/// A selection has no control.
void EditParam(GUIUtils& rows, std::string_view key, Param& param) {
    // A variant holds one alternative at a time, so at most one of these tests draws a row.
    if (auto* flag = std::get_if<bool>(&param)) rows.Toggle(key, *flag);
    if (auto* range = std::get_if<RangeParam>(&param)) rows.SliderEdit(key, range->min, range->max, range->value);
    if (auto* vector = std::get_if<Vec3>(&param)) rows.Vector3(key, *vector);
    if (auto* vector = std::get_if<Vec2>(&param)) rows.Vector2(key, *vector);
    if (auto* text = std::get_if<std::string>(&param)) rows.String(key, *text);
}

}  // namespace

void ConfigEditor::GUIWindow(Config& config) {
    constexpr float kMargin = 12, kWidth = 380, kScrollBarWidth = 20;
    // Returns before the scroll view is begun, which keeps the begin and end calls paired.
    if (config.Params.empty()) return;

    const Rect window{kMargin, kMargin, kWidth, Screen::Height() - 2 * kMargin};
    Ui::Immediate::Box(window);
    // The height of the rows is known only after they are laid out, so the view uses that of the
    // pass before, and 0 on the first.
    scrolling = Ui::Immediate::BeginScrollView(window, scrolling, {kWidth - kScrollBarWidth, contentHeight});
    GUIUtils rows(kWidth - kScrollBarWidth);
    for (auto& [mode, table] : config.Params) {
        rows.Separator(mode, kHeadingHeight);
        for (auto& [key, param] : table) EditParam(rows, key, param);
    }
    if (config.Params.size() > 1) EditTransitions(rows, config);
    Ui::Immediate::EndScrollView();
    contentHeight = rows.Height();
}

void ConfigEditor::EditTransitions(GUIUtils& rows, Config& config) {
    constexpr float kLongestTransition = 2;
    if (!showTransitions) rows.Separator("", 1);
    // The switch is updated before it is tested, so turning it on shows the sliders in the same
    // pass.
    rows.Toggle("Show transitions", showTransitions);
    if (!showTransitions) return;
    rows.Separator("Transitions", kHeadingHeight);
    for (auto& [mode, seconds] : config.Transitions) rows.SliderEdit(mode, 0, kLongestTransition, seconds);
}

}  // namespace Game
