/*
 * Turns an effect type into the matching component, and advances the registered effects that are
 * playing. Creating one calls its Init, which in turn calls Register.
 */
#include "game/camera/effects/effect_manager.h"

#include "game/camera/effects/spring_effects.h"
#include "game/camera/effects/turning_effects.h"

namespace Game {

Ref<CameraEffect> EffectManager::Create(CameraEffects::Type effectType) {
    using CameraEffects::Type;
    switch (effectType) {
        case Type::Explosion: return Create<ExplosionCFX>();
        case Type::Stomp: return Create<Stomp>();
        case Type::Earthquake: return Create<Earthquake>();
        case Type::Yes: return Create<Yes>();
        case Type::No: return Create<No>();
        case Type::FireKick: return Create<FireKick>();
        case Type::SprintShake: return Create<SprintShake>();
    }
    return {};
}

void EffectManager::Register(Ref<CameraEffect> cameraEffect) {
    // Does not look for duplicates; CameraEffect::Init guards against registering twice.
    if (cameraEffect) effects.push_back(cameraEffect);
}

void EffectManager::StopAll() {
    for (const Ref<CameraEffect>& effect : effects) {
        // Effects that are not playing are stopped too, so their OnStop runs as well.
        if (effect) effect->Stop();
    }
}

void EffectManager::PostUpdate() {
    // By index, because an effect may add or remove one.
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // The size is read again each round, so an effect registered during the pass is reached
        // too.
        if (effects[i] && effects[i]->Playing) effects[i]->PostUpdate();
    }
}

}  // namespace Game
