#pragma once

#include "content/content.h"

// What the hero's powers look like. Each points along its z axis.

namespace Content {

Template LaserEffect();
Template FlameEffect();
Template WebEffect();
Template BalloonEffect();
Template BubbleEffect();
/// The line for an energy gun's `LaserTracer`.
Template GunBeam();

/// Embers that he leaves behind while he flies.
void AddFlightTrail(Object& back);

/// A ring of sparks that rises around the hero. It plays when it is switched on, and switches itself off.
Object& AddLevelUpEffect(Object& hero);

/// Gives a ragdoll the looks of each power that can catch it. One of them always shows: the flames for whatever else
/// brought it down, unless `burnsOtherwise` is off, as for a passer-by knocked over by a blow or a shot.
void AddCaughtEffects(Object& ragdoll, Object& hips, bool burnsOtherwise = true);

}  // namespace Content
