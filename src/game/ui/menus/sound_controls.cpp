/*
 * Ties a toggle and a slider to the volumes that the sound manager holds. The toggle follows each
 * announced change through Show, and a player's click goes the other way through ToggleAction.
 */
#include "game/ui/menus/sound_controls.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

namespace Game {
namespace {

constexpr float kRestoredVolume = 0.5f;

}  // namespace

void SoundButtonToggle::OnCreate() {
    SoundManager::Instance()->AddValueChangeByType(Type, this, [this](float volume) { Show(volume); });
}

// The listener hears only of changes, so the stored volume is read once here.
void SoundButtonToggle::OnStart() { Show(SoundManager::Instance()->GetValueByType(Type)); }

void SoundButtonToggle::Show(float volume) {
    isShowing = true;
    Get<Ui::Toggle>()->SetOn(volume > 0);
    isShowing = false;
}

void SoundButtonToggle::ToggleAction(bool isChecked) {
    // A volume is announced before it is stored: answering would make a slider that leaves 0 jump to the half.
    if (isShowing) return;
    SoundManager& sounds = *SoundManager::Instance();
    const float current = sounds.GetValueByType(Type);
    // Switching on keeps a volume above 0, such as 0.3, and turns 0 into 0.5.
    const float volume = !isChecked ? 0 : current > 0 ? current : kRestoredVolume;
    if (Type == SoundManager::SoundType::Music) {
        sounds.SetMusicValue(volume);
    } else {
        sounds.SetSoundValue(volume);
    }
    // The slider moves only when it disagrees with the toggle: on with the slider at 0, or off
    // with it above 0.
    if (ValueSlider && isChecked == (ValueSlider->Value() == 0)) ValueSlider->SetValue(volume);
}

void SoundSliderController::OnCreate() {
    Get<Ui::Slider>()->SetValue(SoundManager::Instance()->GetValueByType(SoundType));
}

}  // namespace Game
