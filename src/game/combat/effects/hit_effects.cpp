/*
 * Shows hits by moving shared emitters to the place and playing them, or by borrowing a prefab
 * from the pool. Blood and explosions choose the prefab when one is given and fall back to the
 * emitters.
 */
#include "game/combat/effects/hit_effects.h"

#include "engine/render/effects/particle_system.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/core/pool/pool_manager.h"

namespace Game {
namespace {

void ShowPooled(Template effect, Vec3 position, float seconds) {
    PoolManager& pools = *PoolManager::Instance();
    // The return is booked at once, so callers need not keep the object.
    pools.ReturnToPoolWithDelay(pools.GetFromPool(effect, position), seconds);
}

}  // namespace

void BaseHitEffect::OnCreate() { emmiters = Host().GetAllInChildren<ParticleSystem>(); }

void BaseHitEffect::Emit(Vec3 position) {
    Host().SetPosition(position);
    for (const Ref<ParticleSystem>& emitter : emmiters) emitter->Play();
}

void BaseBloodEffect::Emit(Vec3 position) {
    if (BloodSFXPrefabs.empty()) return BaseHitEffect::Emit(position);
    Host().SetPosition(position);
    ShowPooled(Dice().Pick(BloodSFXPrefabs), position, DestructPrefabTime);
}

void SparksHitEffect::Emit(Vec3 position) {
    Host().SetPosition(position);
    for (const Ref<ParticleSystem>& particles : m_Particles) particles->Emit(countEmit);
}

void TraceSFX::Emit(Vec3 position, Vec3 direction) {
    // The turn comes before Emit, so that the particles start along the new direction.
    Host().SetForward(direction);
    Emit(position);
}

void ExplosionSFX::Emit(Template explosionPrefab, Vec3 position, const AudioClip& sound, float volume) {
    PointSoundManager& sounds = *PointSoundManager::Instance();
    // Explosion::Init passes an empty clip and so gets the sound chosen by type.
    if (sound) {
        sounds.PlaySoundAtPoint(position, sound, volume);
    } else {
        sounds.PlaySoundAtPoint(position, TypeOfSound::Explosion);
    }
    if (!explosionPrefab) return Emit(position);
    ShowPooled(explosionPrefab, position, PrefabDestructTime);
}

}  // namespace Game
