/*
 * Holds the volume settings, starting from those in the profile, and passes each change to the
 * listeners before storing it here and in the profile. A sound change goes out on two events, and
 * the one for game sounds carries 0 while they are muted.
 */
#include "game/core/audio/sound_manager.h"

#include "game/core/profile/base_profile.h"

namespace Game {

SoundManager* SoundManager::Instance() {
    static PerRun<SoundManager> instance;
    return &*instance;
}

SoundManager::SoundManager() : _soundValue(BaseProfile::SoundVolume()), _musicValue(BaseProfile::MusicVolume()) {}

SoundManager::ValueChanged& SoundManager::AddValueChangeByType(SoundType type, Ref<const Tracked> owner,
                                                               ValueChanged::Action handler) {
    switch (type) {
        case SoundType::Sound: SoundChanged.Add(owner, std::move(handler)); break;
        case SoundType::Music: MusicChanged.Add(owner, std::move(handler)); break;
        case SoundType::GameSound: GameSoundChanged.Add(owner, std::move(handler)); break;
    }
    return SoundChanged;
}

void SoundManager::SetValueByType(float value, SoundType type) {
    if (type == SoundType::Music) {
        SetMusicValue(value);
    } else {
        // GameSound has no value of its own, so setting it changes the sound setting.
        SetSoundValue(value);
    }
}

void SoundManager::SetSoundValue(float value) {
    SoundChanged(value);
    GameSoundChanged(_gameSoundMuted ? 0 : value);
    _soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value) {
    MusicChanged(value);
    _musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

void SoundManager::SetGameSoundMuted(bool muted) {
    _gameSoundMuted = muted;
    // Sending the unchanged setting again is what tells the listeners of the mute. At 0.7, muting
    // sends 0.7 on SoundChanged and 0 on GameSoundChanged, and 0.7 stays stored.
    SetSoundValue(_soundValue);
}

}  // namespace Game
