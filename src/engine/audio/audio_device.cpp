/*
 * Plays a list of orders on a fixed pool of OpenAL sources, either through the speakers or into
 * memory. `Play` matches orders to voices by playback id: it stops voices that have no order,
 * adjusts those that go on and starts the rest. `LetRingOut` gives up a voice's id but lets it
 * sound to its end, so a vacant voice is not necessarily a quiet one.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace Engine {
namespace {

// Must agree with the stereo format that `OpenLoopback` asks for, as `MixLoopback` sizes its
// buffer by it.
constexpr int kMixChannels = 2;

/// The drivers that OpenAL tries each complain at length on standard error when they find no sound card.
class QuietStandardError {
public:
    // `saved` is initialised before this body runs, so it still refers to the real standard error.
    // The redirection holds for the whole process, not just this thread.
    QuietStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = dup(STDERR_FILENO);
};

void Apply(ALuint source, const VoiceOrder& order) {
    alSourcef(source, AL_GAIN, order.Gain);
    alSourcef(source, AL_PITCH, order.Pitch);
    alSourcei(source, AL_LOOPING, order.Loop);
    // OpenAL is right-handed: its listener looks along -z.
    alSource3f(source, AL_POSITION, order.Direction.x, order.Direction.y, -order.Direction.z);
}

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers(int voiceCount) {
    const QuietStandardError quiet;
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Open(alcOpenDevice(nullptr), kAttributes, voiceCount);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int voiceCount) {
    const QuietStandardError quiet;
    // clang-format off
    constexpr ALCint kAttributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, kSampleRate,
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
        0};
    // clang-format on
    auto opened = Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes, voiceCount);
    if (opened) opened->isLoopback = true;
    return opened;
}

// Takes over `device`: it ends up in the new object, or is closed here when no context can be
// made.
std::unique_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, const ALCint* attributes, int voiceCount) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::make_unique<AudioDevice>(device, context, voiceCount);
    alcCloseDevice(device);
    return nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, int voiceCount)
    : device(device), context(context), voices(voiceCount) {
    // Comes first, because the `al` calls below act on the current context.
    alcMakeContextCurrent(context);
    // The engine works out the fall-off itself, since it has to know which sounds are the quietest.
    alDistanceModel(AL_NONE);
    for (Voice& voice : voices) {
        alGenSources(1, &voice.Source);
        // Positions count from the listener, which is how `VoiceOrder::Direction` is given.
        alSourcei(voice.Source, AL_SOURCE_RELATIVE, AL_TRUE);
        // Sends the channels of a stereo clip straight to their outputs. A mono clip is still
        // placed by its direction.
        alSourcei(voice.Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    clips.emplace();
}

AudioDevice::~AudioDevice() {
    // The order matters: a buffer cannot be deleted while a source uses it, buffers need their
    // context, and a device closes only once its contexts are gone.
    for (const Voice& voice : voices) alDeleteSources(1, &voice.Source);
    clips.reset();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::Play(std::span<const VoiceOrder> orders) {
    // Stopping comes first, so that the new orders find these voices vacant.
    for (Voice& voice : voices) {
        const auto isItsOrder = [&](const VoiceOrder& order) { return order.Sound->Id == voice.Sound; };
        if (voice.Sound == kVacant || std::ranges::any_of(orders, isItsOrder)) continue;
        alSourceStop(voice.Source);
        voice.Sound = kVacant;
    }
    for (const VoiceOrder& order : orders) {
        if (const Voice* voice = VoiceOf(order.Sound->Id)) {
            // A running voice keeps its own place in the clip; `Seconds` counts only at the start.
            Apply(voice->Source, order);
        } else {
            Start(order);
        }
    }
}

void AudioDevice::Start(const VoiceOrder& order) {
    const std::optional<ALuint> buffer = clips->Find(order.Sound->Clip);
    Voice* voice = buffer ? VacantVoice() : nullptr;
    // Without a buffer or a voice nothing is recorded, so the next `Play` that has this order
    // tries again.
    if (!voice) return;
    voice->Sound = order.Sound->Id;
    const int lastFrame = order.Sound->Clip.FrameCount() - 1;
    // The voice may still be ringing out, and OpenAL refuses to change the buffer of a playing
    // source.
    alSourceStop(voice->Source);
    alSourcei(voice->Source, AL_BUFFER, static_cast<ALint>(*buffer));
    // Joins the playback where its clock stands: 0.5 s is frame 22050. An offset beyond the last
    // frame would be an error.
    alSourcei(voice->Source, AL_SAMPLE_OFFSET,
              std::min(static_cast<int>(order.Sound->Seconds * kSampleRate), lastFrame));
    Apply(voice->Source, order);
    alSourcePlay(voice->Source);
}

AudioDevice::Voice* AudioDevice::VoiceOf(Playback::Serial playback) {
    const auto found = std::ranges::find(voices, playback, &Voice::Sound);
    return found == voices.end() ? nullptr : &*found;
}

// Prefers a voice that has gone quiet. Failing that it takes one that rings out, cutting it short;
// null means that every voice has an owner.
AudioDevice::Voice* AudioDevice::VacantVoice() {
    for (Voice& voice : voices) {
        if (voice.Sound == kVacant && !IsSounding(voice.Source)) return &voice;
    }
    return VoiceOf(kVacant);
}

void AudioDevice::LetRingOut(Playback::Serial playback) {
    Voice* voice = VoiceOf(playback);
    if (!voice) return;
    // A voice that still looped would never end. Once vacant, it is passed over when `Play` stops
    // voices.
    alSourcei(voice->Source, AL_LOOPING, AL_FALSE);
    voice->Sound = kVacant;
}

void AudioDevice::SetSilent(bool silent) { alListenerf(AL_GAIN, silent ? 0 : 1); }

void AudioDevice::MixLoopback(float seconds) {
    if (!isLoopback) return;
    const int frameCount = RoundToInt(seconds * kSampleRate);
    const std::size_t start = mix.size();
    // Appends to what has not been taken yet. A sixtieth of a second is 735 frames, or 1470
    // floats.
    mix.resize(start + static_cast<std::size_t>(frameCount) * kMixChannels);
    if (frameCount > 0) alcRenderSamplesSOFT(device, mix.data() + start, frameCount);
}

}  // namespace Engine
