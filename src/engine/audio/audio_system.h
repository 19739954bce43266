#pragma once

#include <memory>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/scene/system.h"

namespace Engine {

class AudioDevice;
class AudioListener;
class AudioSource;
struct VoiceOrder;

/// Keeps the sources' time and, once a device is open, lets the loudest of them be heard.
class AudioSystem : public System {
public:
    /// Sounds heard at once; the quietest of any more yield, and come back in step when there is room.
    static constexpr int kVoiceCount = 32;

    AudioSystem();
    ~AudioSystem() override;

    /// Opens the speakers. Where there are none: one warning, and silence.
    void OpenDevice();
    /// Mixes into memory instead, a frame's worth each frame, for `TakeMix`.
    void OpenLoopback();
    /// Left and right samples in turn, since the last call.
    std::vector<float> TakeMix();

    /// Has the samples made in the background ahead of their first use. Free without a device.
    void Preload(const AudioClip& clip);
    /// Waits for the background to make all that has been asked of it.
    void FinishLoading();

private:
    friend class AudioListener;
    friend class AudioSource;

    void BeginFrame() override;
    void Settle() override;
    void OnApplicationPause(bool paused) override;

    /// Names a new playback of `source` and keeps its time from now on.
    Playback::Serial Begin(AudioSource& source);
    /// For a playback that reached its end: the device, which runs a little behind, may finish it.
    void LetRingOut(Playback::Serial playback);
    void CollectOrders(const AudioSource& source, std::vector<VoiceOrder>& orders) const;

    std::vector<Ref<AudioSource>> sources;  ///< Those that play.
    std::vector<Ref<AudioListener>> listeners;
    Playback::Serial lastPlayback = 0;
    std::unique_ptr<AudioDevice> device;
};

}  // namespace Engine
