#pragma once

#include "game/core/audio/sound_manager.h"

namespace Engine::Ui {
class Slider;
}

namespace Game {

/// Makes the toggle on its object switch a volume off and on.
class SoundButtonToggle : public Component {
public:
    Ref<Ui::Slider> ValueSlider;  ///< Optional.
    SoundManager::SoundType Type = SoundManager::SoundType::Sound;

    void ToggleAction(bool isChecked);

private:
    void OnCreate() override;
    void OnStart() override;
    void Show(float volume);

    bool isShowing = false;
};

/// Sets the slider on its object to a volume.
class SoundSliderController : public Component {
public:
    SoundManager::SoundType SoundType = SoundManager::SoundType::Sound;

private:
    void OnCreate() override;
};

}  // namespace Game
