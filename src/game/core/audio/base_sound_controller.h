#pragma once

#include "game/game.h"

namespace Engine {
class AudioSource;
}

namespace Game {

/// Keeps the volume of its object's audio source in step with the settings.
class BaseSoundController : public Component {
public:
    float VolumeEffect = 1;      ///< The source's volume at full settings.
    bool IsInGameSound = false;  ///< Silent while the game is paused.
    bool IsMusicPlayer = false;  ///< The music setting counts as well.

private:
    void OnCreate() override;
    void OnSoundChanged(float value);

    Ref<AudioSource> audioSource;
};

}  // namespace Game
