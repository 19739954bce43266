#include "game/core/audio/background_music.h"

#include "engine/audio/audio_source.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/audio/radio_manager.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/profile/base_profile.h"

namespace Game {
namespace {

bool IsDeviceMeasured() { return BaseProfile::ResolveValue("PerformanceDetected", false); }

}  // namespace

void BackgroundMusic::OnCreate() {
    playClips = IsDeviceMeasured();
    if (!RegisterForWholeRun()) return;
    _thisAudio = Get<AudioSource>();
    _thisAudio->Volume = SoundManager::Instance()->GetMusicValue();
    SoundManager::Instance()->MusicChanged.Add(this,
                                               [this](float value) { _thisAudio->Volume = MusicVolumeFactor * value; });
}

void BackgroundMusic::OnEnable() {
    if (IsInstance()) Scenes::Loaded().Add(this, &BackgroundMusic::OnSceneLoaded);
}

void BackgroundMusic::OnDisable() { Scenes::Loaded().Remove(this, &BackgroundMusic::OnSceneLoaded); }

void BackgroundMusic::OnSceneLoaded(Scene& scene, LoadMode mode) {
    playClips = IsDeviceMeasured();
    _thisAudio->Stop();
}

void BackgroundMusic::OnPhysicsStep() {
    if (!IsInstance()) return;
    // Two songs in different keys and tempos are noise.
    const Ref<RadioManager> radio = RadioManager::Instance();
    _thisAudio->Mute = radio && radio->IsOnAir();

    if (!playClips || _thisAudio->IsPlaying()) return;
    _thisAudio->SetClip(gameplayBGSound);
    _thisAudio->Play();
}

void BackgroundMusic::PlayTimeQuestClip() {
    if (const Ref<RadioManager> radio = RadioManager::Instance()) {
        radio->DisableRadio();
        radio->BlockRadio = true;
    }
    _thisAudio->SetClip(TimeQuestClip);
    _thisAudio->Loop = true;
    if (!_thisAudio->IsPlaying()) _thisAudio->Play();
}

void BackgroundMusic::StopTimeQuestClip() {
    _thisAudio->Stop();
    _thisAudio->Loop = false;
    const Ref<RadioManager> radio = RadioManager::Instance();
    if (!radio) return;
    radio->BlockRadio = false;
    if (const auto vehicles = PlayerInteractionsManager::Instance()) vehicles->ResumeRadio();
}

Ref<AudioSource> BackgroundMusic::GetAudioSource() const { return _thisAudio ? _thisAudio : Get<AudioSource>(); }

}  // namespace Game
