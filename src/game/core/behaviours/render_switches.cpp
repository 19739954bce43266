/*
 * Adjusts how things are drawn: a renderer's sorting order at the start, a light's layer mask on
 * request, and particles that are advanced by real time while the game's clock stands still.
 */
#include "game/core/behaviours/render_switches.h"

#include "engine/render/effects/particle_system.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"

namespace Game {

void SetSortOrder::OnStart() { Get<Renderer>()->SortingOrder = layerID; }

void ChangeCullingMask::RemoveCharacterLayer() {
    // Takes out just this layer, and the others in the mask stay lit.
    directionalLight->CullingMask = directionalLight->CullingMask.Without(Layer::Character);
}

void ChangeCullingMask::AddCharacterLayer() {
    directionalLight->CullingMask = directionalLight->CullingMask | Layer::Character;
}

void UnscaledTimeParticle::OnEnable() { m_ParticleSystem = Get<ParticleSystem>(); }

void UnscaledTimeParticle::OnFrame() {
    constexpr float kPausedBelowScale = 0.01f;
    // A scale of 0 counts as paused, while slow motion at 0.2 does not.
    if (Time::Scale() < kPausedBelowScale) m_ParticleSystem->Advance(Time::RealDelta());
}

}  // namespace Game
