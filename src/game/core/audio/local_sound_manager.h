#pragma once

#include "game/core/audio/sound_manager.h"

namespace Game {

/// Announces the volume settings to everything created with its scene, and takes the values of the sliders.
class LocalSoundManager : public Component {
public:
    void SetSoundVolume(float volume) { SoundManager::Instance()->SetSoundValue(volume); }
    void SetMusicVolume(float volume) { SoundManager::Instance()->SetMusicValue(volume); }

private:
    void OnStart() override {
        SetSoundVolume(SoundManager::Instance()->GetSoundValue());
        SetMusicVolume(SoundManager::Instance()->GetMusicValue());
    }
};

}  // namespace Game
