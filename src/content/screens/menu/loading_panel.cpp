/*
 * Builds the loading panel with emblem, wordmark, progress bar, spinner and key hints, then gives
 * the moving parts to an AsyncSceneLoader.
 */
#include "content/screens/common.h"
#include "content/screens/menu/main_menu.h"
#include "engine/animation/animator.h"
#include "game/core/flow/async_scene_loader.h"

namespace Content {
namespace {

struct KeyHint {
    const char* Keys;
    const char* Action;
};

constexpr KeyHint kHints[] = {
    {"W A S D", "Move"}, {"Mouse", "Look"}, {"Space", "Jump"}, {"Shift", "Sprint"},
    {"Q", "Rope"},       {"F", "Fly"},      {"Esc", "Pause"},
};

}  // namespace

Widget AddLoadingPanel(Widget canvas) {
    const Widget panel = canvas.Panel("Loading", Colors::Clear);
    // Added first so that it lies behind the rest of the panel, whose own background is clear.
    AddNightBlue(panel);
    const Widget column = panel.Column("Column", Theme::Wide).Hugging().At(Anchor::Center, {0, 40});
    AddEmblem(column, 240);
    AddWordmark(column, 84).Hugging();
    column.Space(Theme::Tight);
    const Widget bar = column.Bar("Progress").Sized(720, 14);
    const Widget status = column.Row("Status").Hugging();
    const Widget spinner = AddSpinner(status, 36);
    status.Label("Label", "LOADING", Theme::Caption).Tinted(Theme::Muted).Hugging();

    const Widget hints =
        panel.Row("Hints", Theme::Margin).Hugging().At(Anchor::Bottom, {0, 2 * Theme::Margin}).ForKeys();
    for (const KeyHint& hint : kHints) {
        const Widget item = hints.Row(hint.Action, 12).Hugging();
        item.KeyCap(hint.Keys);
        item.Label("Action", hint.Action, Theme::Small).Hugging();
    }

    // Goes on the canvas and not on the panel, because the menu's mode buttons look the loader up
    // beside UIMenu, which is on that same canvas. The loader gets the panel, the bar and the
    // spinner's Animator.
    AsyncSceneLoader& loader = canvas.Add<AsyncSceneLoader>();
    loader.m_Panel = panel;
    loader.m_Slider = bar;
    loader.anim = spinner;
    return panel;
}

}  // namespace Content
