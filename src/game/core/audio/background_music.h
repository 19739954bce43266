#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/singleton.h"

namespace Engine {
class AudioSource;
}

namespace Game {

/// The music of the whole run: the gameplay track once the device has been measured, and a looping one for timed
/// quests. It is silent under the car radio.
class BackgroundMusic : public Component, public Singleton<BackgroundMusic> {
public:
    std::vector<AudioClip> Clips;  ///< Listed in the credits.
    AudioClip TimeQuestClip;
    AudioClip gameplayBGSound;
    float MusicVolumeFactor = 0.5f;  ///< Scales the music setting.

    /// Switches the radio off and blocks it.
    void PlayTimeQuestClip();
    /// Gives the radio back.
    void StopTimeQuestClip();
    Ref<AudioSource> GetAudioSource() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnSceneLoaded(Scene& scene, LoadMode mode);

    Ref<AudioSource> _thisAudio;
    bool playClips = false;
};

}  // namespace Game
