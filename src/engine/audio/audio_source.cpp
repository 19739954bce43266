/*
 * Keeps the time of one clip and its one-shots by adding up frame times, without asking the device
 * where it is. Whatever starts gets a new id from `AudioSystem::Begin`, which also registers the
 * source to be advanced. Stopping only changes the state here; the device falls silent when the
 * next orders no longer include the playback.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace Engine {

void AudioSource::SetClip(AudioClip clip) {
    if (clip == main.Clip) return;
    StopClip();
    main.Clip = std::move(clip);
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    if (!main.Clip || !IsLive()) return;
    // `StopClip` rewinds, so it is left out for a source at rest, which keeps the place set by
    // `SetPlayTime`.
    if (isClipPlaying) StopClip();
    main.Id = Use<AudioSystem>().Begin(*this);
    isClipPlaying = true;
    startDelay = std::max(seconds, 0.0f);
}

void AudioSource::PlayOneShot(AudioClip clip, float volume) {
    if (!clip || !IsLive()) return;
    oneShots.push_back({.Clip = std::move(clip), .Id = Use<AudioSystem>().Begin(*this), .Volume = volume});
}

void AudioSource::Stop() {
    StopClip();
    oneShots.clear();
}

void AudioSource::StopClip() {
    isClipPlaying = false;
    main.Seconds = 0;
}

void AudioSource::SetPlayTime(float seconds) {
    main.Seconds = Clamp(seconds, 0, main.Clip.Length());
    // The device does not move a running voice, so a new id makes it drop the old one and start at
    // the new place.
    if (isClipPlaying) main.Id = Use<AudioSystem>().Begin(*this);
}

// With the default distances, 8 metres give about 0.5 x 0.997 = 0.499 for `Natural` and 0.947 for
// `Linear`.
float AudioSource::Attenuation(float distance) const {
    if (distance >= MaxDistance) return 0;
    if (distance <= MinDistance) return 1;
    const float way = InverseLerp(MinDistance, MaxDistance, distance);
    return Rolloff == Falloff::Linear ? 1 - way : MinDistance / distance * (1 - Square(way));
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::Advance(float realSeconds) {
    if (isClipPlaying) AdvanceClip(realSeconds);
    // A negative pitch counts as 0, so time never runs backwards.
    for (Playback& shot : oneShots) shot.Seconds += realSeconds * std::max(Pitch, 0.0f);
    std::erase_if(oneShots, [](const Playback& shot) {
        const bool isOver = shot.Seconds >= shot.Clip.Length();
        if (isOver) Use<AudioSystem>().LetRingOut(shot.Id);
        return isOver;
    });
}

void AudioSource::AdvanceClip(float realSeconds) {
    // The clip starts whole in the frame that ends the wait, so that no attack is cut off.
    if (startDelay > 0) {
        startDelay -= realSeconds;
        return;
    }
    main.Seconds += realSeconds * std::max(Pitch, 0.0f);
    if (main.Seconds < main.Clip.Length()) return;
    if (Loop) {
        // Keeps the overshoot, so the loop stays in time: 2.25 s into a 2 s clip becomes 0.25.
        main.Seconds = std::fmod(main.Seconds, main.Clip.Length());
    } else {
        // Otherwise the next orders would lack this playback, and the device would cut off its
        // tail.
        Use<AudioSystem>().LetRingOut(main.Id);
        StopClip();
    }
}

// Added at the back, where `AudioSystem` looks for the listener that hears.
void AudioListener::OnEnable() { Use<AudioSystem>().listeners.emplace_back(this); }

void AudioListener::OnDisable() { std::erase(Use<AudioSystem>().listeners, Ref(this)); }

}  // namespace Engine
