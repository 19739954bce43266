#pragma once

#include "content/content.h"
#include "engine/render/effects/particle_system.h"

namespace Content {

using ParticleStyle = ParticleSystem::Style;

/// Shared, and in no need of light.
MaterialPtr Unlit(Blend blend);
/// A soft dot, for particles without a shape.
MaterialPtr FlareMaterial();
/// A white lump, a metre across.
MeshPtr Puff();

/// On a new child that points up.
ParticleSystem& AddFountain(Object& parent, std::string name, ParticleStyle style, MaterialPtr material);

}  // namespace Content
