/*
 * Declares particles that are switched by events, with a pair of hooks through which a subclass
 * picks the events.
 */
#pragma once

#include "game/game.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class AnimationController;
class Player;

/// Particles that events switch on and off.
class TriggerableVFX : public Component {
public:
    bool ShowDebug = false;
    std::vector<Ref<ParticleSystem>> ParticleSystems;

    void StartVFX();
    void StopVFX();

protected:
    void OnStart() override;
    // OnStart calls this after stopping the particles.
    virtual void SetTriggerEvent() {}
    // OnDestroy calls this; it must remove each handler that SetTriggerEvent added.
    virtual void UnsetTriggerEvent() {}

private:
    void OnDestroy() override;
};

/// Plays while the hero flies.
class VFXTriggerableOnFly : public TriggerableVFX {
private:
    void OnStart() override;
    void SetTriggerEvent() override;
    void UnsetTriggerEvent() override;

    Ref<Player> player;
    Ref<AnimationController> controller;
};

}  // namespace Game
