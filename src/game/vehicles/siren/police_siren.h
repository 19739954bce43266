#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "game/core/pool/initable.h"
#include "game/core/slow_update_proc.h"
#include "game/game.h"

namespace Engine {
class AudioSource;
}

namespace Game {

class DummyDriver;

/// A police vehicle's wail and flashing lights, from when its officer is seated until he gets out.
class PoliceSiren : public Component, public IInitable {
public:
    static constexpr int ChangeMarkerWaitingFrame = 15;

    Ref<Object> BlueLight, RedLight;
    Ref<Object> BlueMark, RedMark;  ///< On the map.
    float ChangeLightTime = 0.5f;   ///< Seconds between the lights' swaps.
    Ref<AudioSource> SirenAudioSource;
    AudioClip SirenSound;

    bool IsWorking() const { return working; }
    void Init() override;
    void DeInit() override;
    /// By then the traffic has seated the officer.
    void InitDummyDriver();

private:
    static constexpr float kSeatingTime = 0.2f;  ///< Seconds.

    void OnCreate() override;
    void OnPhysicsStep() override;
    void ChangeLight();
    Routine MiniMapMarkerChange();

    bool working = false;
    bool activeRedLight = false, activeRedMark = false;
    std::optional<SlowUpdateProc> slowUpdateProc;
    Ref<DummyDriver> currentDummyDriver;
    RoutineHandle markerChange;
};

}  // namespace Game
