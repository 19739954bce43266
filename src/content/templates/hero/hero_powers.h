#pragma once

#include "content/art/people/skeleton.h"

namespace Content {

/// The kick's trigger and the dinosaur's bite, the beams and throws with the places that they start from, and the glow
/// of a new level. `root` has its `AnimationController` already.
void AddHeroPowers(Object& root, const Skeleton& skeleton);

}  // namespace Content
