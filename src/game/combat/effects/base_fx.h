#pragma once

#include "game/game.h"

// The looks of areas and of buffs: effects that run for a time.

namespace Engine {
class ParticleSystem;
}

namespace Game {

class BaseFX : public Component {
public:
    float EffectDuration = 5;        ///< Seconds; 0 is until it is stopped.
    bool StackableDuration = false;  ///< Starting it again adds to the time that is left.

    bool IsActive() const { return effectIsActive; }
    virtual void StartEffect();
    virtual void StopEffect();
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}

protected:
    void OnPhysicsStep() override;

private:
    bool effectIsActive = false;
    float timeToStop = 0;
};

/// Shows its objects while it runs.
class BaseGameObjectsVFX : public BaseFX {
public:
    std::vector<Ref<Object>> GameObjects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

/// Plays its particles while it runs.
class BaseParticlesVFX : public BaseFX {
public:
    std::vector<Ref<ParticleSystem>> ParticleEffects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

class BaseComboVFX : public BaseParticlesVFX {
public:
    std::vector<Ref<ParticleSystem>> OneshotParticles;  ///< Each emits one particle at every start.

    void ActivateFX() override;
};

class TrailedComboVFX : public BaseComboVFX {
public:
    std::vector<Ref<Object>> Trails;

    void ActivateFX() override;
    void DeactivateFX() override;
};

}  // namespace Game
