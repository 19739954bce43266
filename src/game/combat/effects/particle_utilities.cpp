/*
 * Small components that play, stop, hide or scroll what is on their own object, counting time
 * frame by frame. The two with a countdown refill it at each enabling, so an object can be used
 * again.
 */
#include "game/combat/effects/particle_utilities.h"

#include "engine/render/effects/particle_system.h"

namespace Game {

void EmitOnEnable::OnEnable() { Get<ParticleSystem>()->Play(); }

void EmitOnEnable::OnDisable() {
    if (const Ref<ParticleSystem> emitter = Get<ParticleSystem>()) emitter->Stop();
}

void FadeOutParticles::OnEnable() {
    delayTimer = DelayBeforeFade;
    fadeOutProgress = StartedFadeProgress;
    emitter = Get<ParticleSystem>();
    emitter->Play();
}

void FadeOutParticles::OnFrame() {
    if (!emitter->IsPlaying()) return;
    // The two times run one after the other: a delay of 2 and a fade of 1 stop the emitter about 3
    // seconds after enabling.
    if (delayTimer > 0) {
        delayTimer -= Time::Delta();
    } else if (fadeOutProgress > 0) {
        fadeOutProgress -= Time::Delta();
    } else {
        emitter->Stop();
    }
}

void DelayedDisableObject::OnFrame() {
    delayTimer -= Time::Delta();
    if (delayTimer <= 0) Host().SetActive(false);
}

void fx_UVScroller::OnFrame() {
    timeWentX += speedX * Time::Delta();
    timeWentY += speedY * Time::Delta();
    Get<Renderer>()->OwnMaterial().Offset = {timeWentX, timeWentY};
}

}  // namespace Game
