/*
 * Runs effects for a time. StartEffect sets the end time, and the physics step calls the virtual
 * StopEffect once it has passed, so an effect that runs out is switched off the same way as one
 * stopped by hand. Subclasses change what is shown by extending ActivateFX and DeactivateFX.
 */
#include "game/combat/effects/base_fx.h"

#include "engine/render/effects/particle_system.h"

namespace Game {
namespace {

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) object->SetActive(active);
}

}  // namespace

void BaseFX::StartEffect() {
    effectIsActive = true;
    // With stacking, a 5 second effect started at 10 and again at 12 ends at 20; without it, at
    // 17.
    timeToStop = (StackableDuration && timeToStop != 0 ? timeToStop : Time::Now()) + EffectDuration;
}

void BaseFX::StopEffect() {
    effectIsActive = false;
    // Zero makes the next start count from the present, not from an old end time.
    timeToStop = 0;
}

void BaseFX::OnPhysicsStep() {
    if (effectIsActive && EffectDuration != 0 && Time::Now() >= timeToStop) StopEffect();
}

void BaseGameObjectsVFX::StartEffect() {
    ActivateFX();
    BaseFX::StartEffect();
}

void BaseGameObjectsVFX::StopEffect() {
    DeactivateFX();
    BaseFX::StopEffect();
}

void BaseGameObjectsVFX::ActivateFX() { SetAllActive(GameObjects, true); }

void BaseGameObjectsVFX::DeactivateFX() { SetAllActive(GameObjects, false); }

void BaseParticlesVFX::StartEffect() {
    BaseFX::StartEffect();
    ActivateFX();
}

void BaseParticlesVFX::StopEffect() {
    BaseFX::StopEffect();
    DeactivateFX();
}

void BaseParticlesVFX::ActivateFX() {
    for (const Ref<ParticleSystem>& system : ParticleEffects) system->Play();
}

void BaseParticlesVFX::DeactivateFX() {
    for (const Ref<ParticleSystem>& system : ParticleEffects) system->Stop();
}

void BaseComboVFX::ActivateFX() {
    BaseParticlesVFX::ActivateFX();
    for (const Ref<ParticleSystem>& system : OneshotParticles) system->Emit(1);
}

void TrailedComboVFX::ActivateFX() {
    BaseComboVFX::ActivateFX();
    SetAllActive(Trails, true);
}

void TrailedComboVFX::DeactivateFX() {
    BaseComboVFX::DeactivateFX();
    SetAllActive(Trails, false);
}

}  // namespace Game
