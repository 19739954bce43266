/*
 * Scales particle systems with a radius that starts from a sample collider or the growth settings
 * and then changes with each physics step while the effect is active. StartEffect() must collect
 * the systems first, since both SetRadius() and ActivateFX() work on that list.
 */
#include "game/combat/areas/area_vfx.h"

#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "game/core/session/debug_log.h"

namespace Game {

void AreaVFX::StartEffect() {
    particleSystems.clear();
    for (const Ref<Object>& object : GameObjects) {
        if (const Ref<ParticleSystem> system = object->Get<ParticleSystem>()) particleSystems.push_back(system);
    }
    if (DebugLog_AreaVFX) LogDebug("AreaVFX " + Host().Name() + " started");
    SetRadius(SampleCollider ? SampleCollider->Radius() : DefaultRadius());
    BaseFX::StartEffect();
    ActivateFX();
}

void AreaVFX::ActivateFX() {
    for (const Ref<Object>& object : GameObjects) object->SetActive(true);
    for (const Ref<ParticleSystem>& system : particleSystems) system->Play();
}

void AreaVFX::OnPhysicsStep() {
    BaseFX::OnPhysicsStep();
    if (IsActive()) SetRadius(RadiusAfterStep(radius));
}

void AreaVFX::SetRadius(float value) {
    radius = value;
    // A multiplier of 0 gives scale 1, since a scale of 0 would flatten the particles: radius 4
    // with multipliers 0.5, 0 and 0.5 gives 2, 1 and 2.
    const auto along = [&](float multiplier) { return multiplier != 0 ? multiplier * radius : 1; };
    const Vec3 scale{along(ScaleMultiplier.x), along(ScaleMultiplier.y), along(ScaleMultiplier.z)};
    for (const Ref<ParticleSystem>& system : particleSystems) system->Host().SetLocalScale(scale);
}

}  // namespace Game
