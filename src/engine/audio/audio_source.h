#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it. It keeps time by the engine's unscaled clock, so it behaves
/// the same with or without a device. It only plays while live: switching it or its object off stops it.
class AudioSource : public Component {
public:
    enum class Falloff {
        Natural,  ///< Halves with every doubling of the distance, and dies away towards `MaxDistance`.
        Linear,
    };

    float Volume = 1;  ///< 0 to 1.
    float Pitch = 1;   ///< Speed of playing; 2 is an octave up, 0 stands still.
    bool Loop = false;
    bool Mute = false;
    bool PlayOnEnable = false;
    float SpatialBlend = 0;  ///< 0 sounds the same everywhere; 1 comes from the object's place.
    float MinDistance = 4;   ///< Metres within which it is at full volume.
    float MaxDistance = 80;  ///< Metres beyond which it is silent.
    Falloff Rolloff = Falloff::Natural;

    const AudioClip& Clip() const { return main.Clip; }
    /// Another clip stops the one that plays and rewinds. One-shots ring on.
    void SetClip(AudioClip clip);

    /// From the start, or from where `SetPlayTime` has put a source that was not playing.
    void Play();
    /// Counts as playing from now on, but is first heard after `seconds` of unscaled time.
    void PlayDelayed(float seconds);
    /// `volume` scales the source's own.
    void PlayOneShot(AudioClip clip, float volume = 1);
    /// Ends the clip and the one-shots, and rewinds.
    void Stop();
    /// The clip or a one-shot.
    bool IsPlaying() const { return isClipPlaying || !oneShots.empty(); }

    /// Seconds into the clip.
    float PlayTime() const { return static_cast<float>(main.Seconds); }
    void SetPlayTime(float seconds);

    /// The share of the volume that reaches a listener at that distance.
    float Attenuation(float distance) const;

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Advance(float realSeconds);
    void AdvanceClip(float realSeconds);
    void StopClip();

    Playback main;
    bool isClipPlaying = false;
    float startDelay = 0;
    std::vector<Playback> oneShots;
};

/// The ears, usually on the camera. Of several live ones the last enabled hears.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
