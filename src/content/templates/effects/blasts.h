#pragma once

#include "content/content.h"

namespace Content {

/// Each has a template of its own, because the values given to a pooled explosion stay on it.
enum class BlastKind { Projectile, VehicleWreck, HeroSmash, SuperLanding, NpcSmash };

/// With an `Explosion`.
Template Blast(BlastKind kind);
/// Fire, smoke and debris, which play when they are enabled.
void AddFireball(Object& parent);
/// A spreading fire with a `DamageOverTimeArea`, on the ground when its forward axis points up.
Template FirePatch();

}  // namespace Content
