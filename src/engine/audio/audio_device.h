#pragma once

#include <AL/alc.h>

#include "engine/audio/clip_buffers.h"
#include "engine/audio/playback.h"

namespace Engine {

/// How one playback is to sound in this frame.
struct VoiceOrder {
    const Playback* Sound = nullptr;
    float Gain = 0;
    float Pitch = 1;
    bool Loop = false;
    Vec3 Direction;  ///< From the listener, along its own axes.
};

/// An open OpenAL device with a fixed number of voices. Private to this folder.
class AudioDevice {
public:
    /// Null when there is no such device.
    static std::unique_ptr<AudioDevice> OpenSpeakers(int voiceCount);
    static std::unique_ptr<AudioDevice> OpenLoopback(int voiceCount);

    AudioDevice(ALCdevice* device, ALCcontext* context, int voiceCount);
    ~AudioDevice();

    /// Makes the voices play these, and stops what is no longer among them.
    void Play(std::span<const VoiceOrder> orders);
    void LetRingOut(Playback::Serial playback);
    void SetSilent(bool silent);
    ClipBuffers& Clips() { return *clips; }

    /// Does nothing on speakers, which mix by themselves.
    void MixLoopback(float seconds);
    std::vector<float> TakeMix() { return std::exchange(mix, {}); }

private:
    static constexpr Playback::Serial kVacant = 0;

    struct Voice {
        ALuint Source = 0;
        Playback::Serial Sound = kVacant;
    };

    static std::unique_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes, int voiceCount);
    Voice* VoiceOf(Playback::Serial playback);
    Voice* VacantVoice();
    void Start(const VoiceOrder& order);

    ALCdevice* device;
    ALCcontext* context;
    std::vector<Voice> voices;
    std::optional<ClipBuffers> clips;  ///< Ends before the context does.
    bool isLoopback = false;
    std::vector<float> mix;
};

}  // namespace Engine
