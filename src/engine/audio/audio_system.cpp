/*
 * Moves the clocks of the playing sources in `BeginFrame` and, in `Settle`, turns them into orders
 * of which the device gets the loudest. The clocks run without a device too, so sounds that are
 * under way join at the right place once one opens. A source enters the list through `Begin` and
 * leaves it when it is gone or no longer plays.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace Engine {
namespace {

/// A gain below this is not worth a voice.
constexpr float kInaudible = 0.001f;

/// Where a sound at `offset` from the ears seems to be. One at the head lies ahead, not flickering between the sides.
Vec3 ApparentDirection(const AudioSource& source, Vec3 offset) {
    // Grows with the distance up to `MinDistance`. At a blend of 1 and a `MinDistance` of 4, a
    // sound 1 metre away is placed by a quarter.
    const float placed = source.SpatialBlend * InverseLerp(0, source.MinDistance, Length(offset));
    return Lerp(kForward, Normalized(offset), placed);
}

}  // namespace

AudioSystem::AudioSystem() : System(Order::Sound) {}
AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice() {
    // The old device must go first: its destructor leaves no context current, which would silence
    // a new one that was already open.
    device.reset();
    device = AudioDevice::OpenSpeakers(kVoiceCount);
    if (!device) Log::Warning("No sound device; the game will be silent");
}

void AudioSystem::OpenLoopback() {
    device.reset();
    device = AudioDevice::OpenLoopback(kVoiceCount);
    if (!device) throw std::runtime_error("OpenAL offers no loopback device");
}

std::vector<float> AudioSystem::TakeMix() { return device ? device->TakeMix() : std::vector<float>{}; }

void AudioSystem::Preload(const AudioClip& clip) {
    if (device && clip) device->Clips().Preload(clip);
}

void AudioSystem::FinishLoading() {
    if (device) device->Clips().WaitUntilIdle();
}

Playback::Serial AudioSystem::Begin(AudioSource& source) {
    // A source is listed once, however many playbacks it has, or its clock would run too fast. Ids
    // start at 1, since 0 marks a vacant voice.
    if (std::ranges::find(sources, Ref(&source)) == sources.end()) sources.emplace_back(source);
    return ++lastPlayback;
}

void AudioSystem::LetRingOut(Playback::Serial playback) {
    if (device) device->LetRingOut(playback);
}

void AudioSystem::BeginFrame() {
    // Mixes the time that has just passed with the voices as they were last ordered, before any
    // clock moves on.
    if (device) device->MixLoopback(Time::RealDelta());
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    for (const Ref<AudioSource>& source : sources) source->Advance(Time::RealDelta());
}

void AudioSystem::Settle() {
    if (!device) return;
    std::vector<VoiceOrder> orders;
    for (const Ref<AudioSource>& source : sources) {
        if (source) CollectOrders(*source, orders);
    }
    // Written as a negation so that a gain that is not a number is dropped as well.
    std::erase_if(orders, [](const VoiceOrder& order) { return !(order.Gain > kInaudible); });
    // Stable, so equally loud sounds keep their order and do not take turns at the last voice.
    std::ranges::stable_sort(orders, std::greater(), &VoiceOrder::Gain);
    if (orders.size() > kVoiceCount) orders.resize(kVoiceCount);
    device->Play(orders);
}

// The orders point into the source's own playbacks, so they must be used before any of these
// change.
void AudioSystem::CollectOrders(const AudioSource& source, std::vector<VoiceOrder>& orders) const {
    // At pitch 0 the clock stands still as well, so the sound later resumes where it stopped.
    if (source.Mute || !(source.Pitch > 0)) return;
    Vec3 offset = source.Position();
    // Turns the offset into the listener's axes. Without a listener the ears are at the world's
    // origin, unturned.
    if (!listeners.empty()) offset = Inverse(listeners.back()->Rotation()) * (offset - listeners.back()->Position());
    // The blend decides how much the distance counts: an attenuation of 0.4 at a blend of 0.5
    // gives 0.7 of the volume.
    const float gain = Clamp01(source.Volume) * Lerp(1, source.Attenuation(Length(offset)), source.SpatialBlend);
    const Vec3 direction = ApparentDirection(source, offset);

    if (source.isClipPlaying && source.startDelay <= 0) {
        orders.push_back({&source.main, gain, source.Pitch, source.Loop, direction});
    }
    for (const Playback& shot : source.oneShots) {
        orders.push_back({&shot, gain * shot.Volume, source.Pitch, false, direction});
    }
}

void AudioSystem::OnApplicationPause(bool paused) {
    // Only mutes the output; the clocks are not touched here.
    if (device) device->SetSilent(paused);
}

}  // namespace Engine
