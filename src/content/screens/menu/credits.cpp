/*
 * Sets up the rolling credits: a masked window, a template for one line, and two markers that tell
 * CreditsManager where lines begin and end.
 */
#include "content/scenes/audio/scene_audio.h"
#include "content/screens/menu/main_menu.h"
#include "game/ui/menus/credits_manager.h"

namespace Content {
namespace {

constexpr Vec2 kLineSize{780, 46};
constexpr float kWindowHeight = 640;

constexpr const char* kLines[] = {
    "<b><color=#FFB628>HARBORLIGHT</color></b>",
    "Made by the Harborlight team",
    " ",
    "<b>Type and symbols</b>",
    "Inter, by Rasmus Andersson",
    "Material Icons",
    " ",
    "<b>Built with</b>",
    "SDL, OpenAL Soft, FreeType, Dear ImGui",
    "Bullet, Recast and Detour, GLM, SQLite",
};

// Has the same size and bottom anchor as the Start and End markers, so a line's position can be
// compared with theirs directly.
Template CreditsLine() {
    return Template::Define("CreditsLine", [](Object& root) {
        root.Add<Ui::Rectangle>().Place(Ui::At(Anchor::Bottom, kLineSize));
        root.Add<Ui::Text>().Style = Theme::Body;
        Widget(root).Aligned(Anchor::Center);
    });
}

}  // namespace

void AddCredits(Widget card) {
    const Widget window = card.Child("Roll").Sized(0, kWindowHeight);
    window.Add<Ui::Mask>();
    CreditsManager& credits = window.Add<CreditsManager>();
    credits.CreditsLines.assign(std::begin(kLines), std::end(kLines));
    credits.ScrollSpeed = 1.2f;
    credits.TextSample = CreditsLine();
    credits.CreditsPanel = window;
    // One line's height, 46, below the window's bottom edge, so that a new line begins wholly
    // outside the mask. The end marker sits at 1.3 * 640 = 832, which is 192 above the window's
    // top.
    credits.StartTextPosition =
        window.Child("Start").Sized(kLineSize.x, kLineSize.y).At(Anchor::Bottom, {0, -kLineSize.y});
    // Beyond the window, so that lines stay readable for most of their way.
    credits.EndTextPosition =
        window.Child("End").Sized(kLineSize.x, kLineSize.y).At(Anchor::Bottom, {0, 1.3f * kWindowHeight});
    credits.RadioManagerPrefub = RadioTemplate();
}

}  // namespace Content
