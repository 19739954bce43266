#pragma once

#include "game/game.h"

namespace Game {

/// The player's two volume settings. Every change is announced first and stored afterwards, so a listener that reads
/// the setting still finds the old value.
class SoundManager {
public:
    enum class SoundType {
        Sound,
        Music,
        GameSound,  ///< The sound setting, but 0 while the game is paused.
    };
    using ValueChanged = Event<float>;

    /// Made on first use, from the stored volumes.
    static SoundManager* Instance();

    SoundManager();

    ValueChanged SoundChanged;
    ValueChanged GameSoundChanged;
    ValueChanged MusicChanged;

    /// The handler ends with its owner. Returns `SoundChanged`, whatever the type.
    ValueChanged& AddValueChangeByType(SoundType type, Ref<const Tracked> owner, ValueChanged::Action handler);
    float GetValueByType(SoundType type) const { return type == SoundType::Music ? _musicValue : _soundValue; }
    void SetValueByType(float value, SoundType type);

    float GetSoundValue() const { return _soundValue; }
    float GetMusicValue() const { return _musicValue; }
    void SetSoundValue(float value);
    void SetMusicValue(float value);
    void SetGameSoundMuted(bool muted);

private:
    bool _gameSoundMuted = false;
    float _soundValue;
    float _musicValue;
};

}  // namespace Game
