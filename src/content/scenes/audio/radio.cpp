/*
 * Puts together the radio: a `RadioManager` with two stations, the source it plays through and a
 * small panel with a logo, the station's name and a button at each end. `BuildRadio` adds the
 * sound parts to the root, then hands the manager to `AddPanel`, which hangs a canvas below the
 * same root and fills in the manager's references to it. The logos are painted in code by
 * functions that `Logo` wraps as textures.
 */
#include "content/art/kit/painting.h"
#include "content/art/palette.h"
#include "content/art/sound/music/music.h"
#include "content/art/widgets/theme.h"
#include "content/scenes/audio/scene_audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/base_sound_controller.h"
#include "game/core/audio/radio_dial_button.h"
#include "game/core/audio/radio_manager.h"

namespace Content {
namespace {

constexpr int kLogoPixels = 128;
constexpr float kRadioVolume = 0.65f;
constexpr Vec2 kPanelSize{480, 84};
constexpr char32_t kChevronLeft = 0xE5CB, kChevronRight = 0xE5CC;

/// A moon over a skyline that is also a level meter.
void PaintNightLogo(Painting& logo) {
    logo.RoundedBox(logo.Whole(), 28, Palette::Navy);
    // The second disc, in the colour of the ground, bites the moon down to a crescent.
    logo.Disc({88, 92}, 21, Palette::LampLight).Disc({79, 99}, 18, Palette::Navy);
    // Bars are 15 wide and start 19 apart, so the gaps are 4; the last runs from 94 to 109, which
    // leaves nearly the same margin on the right as the 18 on the left.
    for (float x = 18; const float height : {34.f, 62.f, 46.f, 26.f, 38.f}) {
        logo.RoundedBox({x, 18, 15, height}, 4, Lerp(Palette::Pink, Palette::Sky, x / kLogoPixels));
        x += 19;
    }
}

/// The sun going down into the sea.
void PaintSeasideLogo(Painting& logo) {
    logo.RoundedBox(logo.Whole(), 28, Palette::Coral).Disc({64, 66}, 34, Palette::Yellow);
    // The rounded box alone would round the sea's surface too, so the fill squares its upper half,
    // from 28 to 56.
    logo.RoundedBox({0, 0, 128, 56}, 28, Palette::Teal).Fill({0, 28, 128, 28}, Palette::Teal);
    for (float y = 44; const float half : {32.f, 21.f, 10.f}) {
        logo.Line({64 - half, y}, {64 + half, y}, 5, Palette::Cream);
        y -= 13;
    }
}

Ui::Picture Logo(std::string name, void (*paint)(Painting&)) {
    return {std::make_shared<Texture>(std::move(name), Int2(kLogoPixels), [paint] {
        Painting logo(kLogoPixels, kLogoPixels);
        paint(logo);
        return logo.Bytes();
    })};
}

void AddDialButton(Object& panel, std::string name, Vec2 side, char32_t icon, float direction) {
    Object& button = Ui::AddRectangle(panel, std::move(name), Ui::At(side, {64, kPanelSize.y}));
    auto& image = button.Add<Ui::Image>();
    image.Sprite = Ui::Icon{icon};
    image.Color = Palette::Amber;
    button.Add<RadioDialButton>().Direction = direction;
}

void AddPanel(Object& root, RadioManager& radio) {
    Object& canvas = Ui::AddRectangle(root, "Canvas");
    // Above the look pad, which covers the screen.
    canvas.Add<Ui::Canvas>().SortOrder = Theme::Game + 1;
    Object& panel = Ui::AddRectangle(canvas, "RadioPanel", Ui::At(Ui::Anchor::Bottom, kPanelSize, {0, 32}));
    auto& back = panel.Add<Ui::Image>();
    back.Sprite = Ui::RoundedBox{.Radius = 20};
    back.Color = Palette::Charcoal.WithAlpha(0.8f);
    AddDialButton(panel, "PreviousStation", Ui::Anchor::Left, kChevronLeft, -1);
    AddDialButton(panel, "NextStation", Ui::Anchor::Right, kChevronRight, 1);

    radio.RadioLogoImage =
        Ui::AddRectangle(panel, "Logo", Ui::At(Ui::Anchor::Left, {64, 64}, {68, 0})).Add<Ui::Image>();
    // The logo ends at 68 + 64 = 132, so the name starts 16 after it and stops where the right
    // button's 64 begin.
    radio.RadioNameText = Ui::AddRectangle(panel, "Name", Ui::Fill({148, 0, 64, 0})).Add<Ui::Text>();
    radio.RadioNameText->Style = {.Size = 30, .Weight = Ui::Weight::Bold, .Wraps = false};
    radio.RadioPanel = panel;
    panel.SetActive(false);
}

void BuildRadio(Object& root) {
    auto& radio = root.Add<RadioManager>();
    radio.Stations = {
        {"Afterglow 88.4", Logo("AfterglowLogo", PaintNightLogo), Music::NightTracks()},
        {"Slack Tide 103", Logo("SlackTideLogo", PaintSeasideLogo), Music::SeasideTracks()},
    };
    // This also adds the `BaseSoundController` that is fetched below, so it must come first.
    radio.audioSource = AddWorldSource(root, {}, kRadioVolume);
    // Heard evenly everywhere, yet still an in-game sound to the controller, so it stays silent
    // while the game is paused.
    radio.audioSource->SpatialBlend = 0;
    root.Get<BaseSoundController>()->IsMusicPlayer = true;
    AddPanel(root, radio);
}

}  // namespace

Template RadioTemplate() { return Template::Define("RadioManager", BuildRadio); }

}  // namespace Content
