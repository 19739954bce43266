/*
 * Fills a card supplied by the caller with the graphics and volume settings. Each row makes its
 * widgets first, then puts a game component on the control and subscribes to the control's event,
 * so the components act on the input while this code only wires them up. The tables `kLevels` and
 * `kVolumes` drive the repeated rows. `applyNow` is handed to the quality buttons and the view
 * distance slider alone.
 */
#include "content/screens/common.h"
#include "game/core/audio/local_sound_manager.h"
#include "game/core/quality/quality_controls.h"
#include "game/population/traffic/traffic_slider.h"
#include "game/ui/menus/sound_controls.h"

namespace Content {
namespace {

// Shared by the rows of `AddCaptionedRow`, so that their controls start at the same x.
constexpr float kCaptionWidth = 220;

constexpr std::pair<QualityLvls, const char*> kLevels[] = {
    {QualityLvls::Low, "Low"}, {QualityLvls::Mid, "Mid"}, {QualityLvls::High, "High"}, {QualityLvls::Ultra, "Ultra"}};

struct VolumeRow {
    const char* Name;
    SoundManager::SoundType Type;
    Ui::Icon On;
    Ui::Icon Off;
    // A pointer to the setter lets `AddVolume` wire either channel without branching on the type.
    void (LocalSoundManager::*Set)(float);
};

constexpr VolumeRow kVolumes[] = {
    {"Sound", SoundManager::SoundType::Sound, Icons::Sound, Icons::SoundOff, &LocalSoundManager::SetSoundVolume},
    {"Music", SoundManager::SoundType::Music, Icons::Music, Icons::MusicOff, &LocalSoundManager::SetMusicVolume},
};

void AddSection(Widget card, std::string title) {
    card.Space(Theme::Tight);
    card.Label("Section", std::move(title), Theme::Caption).Tinted(Theme::Muted);
}

void AddQualityButtons(Widget card, bool applyNow) {
    const Widget row = card.Row("Quality");
    for (const auto& [level, name] : kLevels) {
        const Widget choice = AddChoice(row, name, name);
        QualityButton& button = choice.Add<QualityButton>();
        button.ApplyNow = applyNow;
        button.QualityLvl = level;
        // `QualityButton` is given both looks of the choice, found by the names "On" and "Off", so
        // `AddChoice` has to keep those names.
        button.OnStateObject = choice.Find("On");
        button.OffStateObject = choice.Find("Off");
        choice.OnClick(&button, &QualityButton::SetQualityLvl);
    }
}

void AddViewDistance(Widget card, bool applyNow) {
    const Widget row = AddCaptionedRow(card, "ViewDistance", "View distance");
    const Widget slider = row.Slider("Slider").Flex();
    // Shows the minimum distance until the slider's first change rewrites it.
    const Widget metres = row.Label("Metres", fmt::format("{} m", QualityManager::MinFarClipPlane)).Sized(110, 0);
    Ui::Text& text = metres.Aligned(Anchor::Right).Tinted(Theme::Muted).Get<Ui::Text>();
    slider.Get<Ui::Slider>().WholeNumbers = true;
    QualitySlider& quality = slider.Add<QualitySlider>();
    quality.ApplyNow = applyNow;
    Event<float>& changed = slider.Get<Ui::Slider>().Changed;
    changed.Add(&quality, &QualitySlider::ChangeValue);
    // A second listener on the same event, which keeps the number beside the slider in step: a
    // value of 350 reads "350 m".
    changed.Add(&text, [&text](float value) { text.Value = fmt::format("{} m", static_cast<int>(value)); });
}

void AddTrafficDensity(Widget card) {
    const Widget row = AddCaptionedRow(card, "TrafficDensity", "Traffic");
    const Widget slider = row.Slider("Slider").Flex();
    const Widget count = row.Label("Count", "").Sized(110, 0);
    Ui::Text& text = count.Aligned(Anchor::Right).Tinted(Theme::Muted).Get<Ui::Text>();
    // Until the first change the label is empty. The cast drops a fraction instead of rounding, so
    // 7.9 would read "7".
    slider.Get<Ui::Slider>().Changed.Add(
        &text, [&text](float value) { text.Value = fmt::format("{}", static_cast<int>(value)); });
    slider.Add<TrafficSlider>();
}

void AddVolume(Widget card, const VolumeRow& volume, LocalSoundManager& sounds) {
    const Widget row = AddCaptionedRow(card, volume.Name, volume.Name);
    const Widget slider = row.Slider("Slider").Flex();
    slider.Add<SoundSliderController>().SoundType = volume.Type;
    // The event works on the caller's `sounds` through its address, so the manager must outlive
    // the row.
    slider.Get<Ui::Slider>().Changed.Add(&sounds, volume.Set);

    row.Space(26);
    const Widget toggle = row.Toggle("Toggle", volume.On, volume.Off);
    SoundButtonToggle& mute = toggle.Add<SoundButtonToggle>();
    mute.Type = volume.Type;
    // Links the toggle to this row's slider, so the slider has to be created first.
    mute.ValueSlider = slider;
    toggle.Get<Ui::Toggle>().Changed.Add(&mute, &SoundButtonToggle::ToggleAction);
}

}  // namespace

Widget AddCaptionedRow(Widget card, std::string name, std::string caption) {
    const Widget row = card.Row(std::move(name));
    row.Label("Caption", std::move(caption)).Sized(kCaptionWidth, 0);
    return row;
}

void AddSettings(Widget card, LocalSoundManager& sounds, bool applyNow) {
    AddSection(card, "GRAPHICS");
    AddQualityButtons(card, applyNow);
    AddViewDistance(card, applyNow);
    AddTrafficDensity(card);
    card.Divider();
    AddSection(card, "VOLUME");
    for (const VolumeRow& volume : kVolumes) AddVolume(card, volume, sounds);
}

}  // namespace Content
