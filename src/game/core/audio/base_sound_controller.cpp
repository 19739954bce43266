/*
 * Sets an audio source's volume from the settings, once on creation and again at each announced
 * sound change.
 */
#include "game/core/audio/base_sound_controller.h"

#include "engine/audio/audio_source.h"
#include "game/core/audio/sound_manager.h"

namespace Game {

void BaseSoundController::OnCreate() {
    audioSource = Get<AudioSource>();
    if (!audioSource) return;
    SoundManager& settings = *SoundManager::Instance();
    // The events tell only of changes, so the present value is applied by hand first.
    OnSoundChanged(settings.GetSoundValue());
    (IsInGameSound ? settings.GameSoundChanged : settings.SoundChanged).Add(this, &BaseSoundController::OnSoundChanged);
}

void BaseSoundController::OnSoundChanged(float value) {
    if (!audioSource) return;
    // With a VolumeEffect of 0.5, sound at 0.8 and music at 0.5, a music player gets 0.2.
    audioSource->Volume = VolumeEffect * value * (IsMusicPlayer ? SoundManager::Instance()->GetMusicValue() : 1);
}

}  // namespace Game
