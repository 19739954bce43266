/*
 * The ways of asking for a sound all end in PlaySound, which takes an audio source from the pool,
 * starts the clip on it and books its return. They differ in how the clip is found and in what
 * scales currentVolume, which follows the game sound announcements.
 */
#include "game/core/audio/point_sound_manager.h"

#include "engine/audio/audio_source.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/pool/pool_manager.h"

namespace Game {

Ref<PointSoundManager> PointSoundManager::Instance() {
    const Ref<PointSoundManager> manager = InstanceIfAny();
    if (!manager) Log::Error("PointSoundManager is no initialized");
    return manager;
}

void PointSoundManager::OnCreate() {
    RegisterInstance();
    // Without this first call currentVolume would stay 0, and the sounds scaled by it silent,
    // until the next announcement.
    OnGameSoundChanged(SoundManager::Instance()->GetSoundValue());
    SoundManager::Instance()->GameSoundChanged.Add(this, &PointSoundManager::OnGameSoundChanged);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, TypeOfSound type) {
    std::vector<const AudioClipConfig*> candidates;
    for (const AudioClipConfig& config : AudioClips) {
        if (config.type == type) candidates.push_back(&config);
    }
    // Picking needs at least one candidate, so a type without clips is logged and plays nothing.
    if (candidates.empty()) return Log::Error("Wrong type");
    PlayConfigured(*Dice().Pick(candidates), position);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, std::string_view soundName) {
    const auto found = std::ranges::find(AudioClips.rbegin(), AudioClips.rend(), soundName, &AudioClipConfig::name);
    // The reversed search stops at the last namesake. If that one has no clip, an earlier one that
    // has is not tried.
    if (found == AudioClips.rend() || !found->clip) return Log::Error("Wrong sound name");
    PlayConfigured(*found, position);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, const AudioClip& clip, float soundVolume) {
    PlaySound(clip, position, currentVolume * soundVolume);
}

void PointSoundManager::PlayCustomClipAtPoint(Vec3 position, const AudioClip& clip, Template specificPointSound) {
    PlaySound(clip, position, currentVolume, specificPointSound);
}

void PointSoundManager::Play3DSoundOnPoint(Vec3 position, const AudioClip& clip) {
    PlaySound(clip, position, currentVolume, SamplePointSound3D);
}

void PointSoundManager::PlayConfigured(const AudioClipConfig& config, Vec3 position) {
    // With currentVolume at 0.8 and a config volume of 0.5, the source plays at 0.4.
    PlaySound(config.clip, position, currentVolume * config.volume, config.specificPointSound);
}

void PointSoundManager::PlaySound(const AudioClip& clip, Vec3 position, float volume, Template specificPointSound) {
    if (!clip) return;
    const Ref<PoolManager> pools = PoolManager::Instance();
    const Ref<AudioSource> source =
        pools->GetFromPool<AudioSource>(specificPointSound ? specificPointSound : pointSound, position);
    // A pooled source may still hold the clip and volume of its last use, so both are set before
    // it plays.
    source->SetClip(clip);
    source->Volume = volume;
    source->Play();
    pools->ReturnToPoolWithDelay(source, clip.Length());
}

}  // namespace Game
