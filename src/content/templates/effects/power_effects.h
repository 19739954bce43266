#pragma once

#include "content/content.h"

// What the hero's powers look like. Each points along its z axis.

namespace Content {

Template LaserEffect();
Template FlameEffect();
Template WebEffect();
Template BalloonEffect();
Template BubbleEffect();

/// A ring of sparks that rises around the hero. It plays when it is switched on, and switches itself off.
Object& AddLevelUpEffect(Object& hero);

}  // namespace Content
