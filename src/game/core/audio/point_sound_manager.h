#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/audio/type_of_sound.h"
#include "game/core/singleton.h"

namespace Game {

/// Plays one-shot sounds at places in the world, each on a pooled object that returns when its clip is over.
class PointSoundManager : public Component, public Singleton<PointSoundManager> {
public:
    struct AudioClipConfig {
        std::string name;
        Template specificPointSound;  ///< Used instead of `pointSound` when set.
        AudioClip clip;
        float volume = 1;
        TypeOfSound type = TypeOfSound::None;
    };

    /// Logs an error and is empty when the scene has none.
    static Ref<PointSoundManager> Instance();

    Template pointSound;
    Template SamplePointSound3D;
    float Volume = 1;  ///< Scales the sound setting.
    std::vector<AudioClipConfig> AudioClips;

    /// One of the type's clips, at random.
    void PlaySoundAtPoint(Vec3 position, TypeOfSound type);
    /// Of several clips with that name, the last.
    void PlaySoundAtPoint(Vec3 position, std::string_view soundName);
    void PlaySoundAtPoint(Vec3 position, const AudioClip& clip, float soundVolume);
    void PlayCustomClipAtPoint(Vec3 position, const AudioClip& clip, Template specificPointSound = {});
    void Play3DSoundOnPoint(Vec3 position, const AudioClip& clip);
    /// At exactly `volume`, whatever the setting. An empty clip plays nothing.
    void PlaySound(const AudioClip& clip, Vec3 position, float volume, Template specificPointSound = {});

private:
    void OnCreate() override;
    void OnGameSoundChanged(float value) { currentVolume = value * Volume; }
    void PlayConfigured(const AudioClipConfig& config, Vec3 position);

    float currentVolume = 0;
};

}  // namespace Game
