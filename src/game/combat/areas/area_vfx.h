#pragma once

#include "game/combat/areas/growth.h"
#include "game/combat/effects/base_fx.h"

namespace Engine {
class SphereCollider;
}

namespace Game {

/// Particles that are scaled to an area's radius.
class AreaVFX : public BaseFX, public Growth {
public:
    bool DebugLog_AreaVFX = false;
    std::vector<Ref<Object>> GameObjects;
    Vec3 ScaleMultiplier;                ///< Scale for each metre of radius; an axis with 0 is not scaled.
    Ref<SphereCollider> SampleCollider;  ///< Gives the radius to begin with.

    void StartEffect() override;
    void ActivateFX() override;

private:
    void OnPhysicsStep() override;
    void SetRadius(float value);

    std::vector<Ref<ParticleSystem>> particleSystems;
    float radius = 0;
};

}  // namespace Game
