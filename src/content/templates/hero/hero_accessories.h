#pragma once

#include "content/art/people/skeleton.h"

namespace Content {

/// The spare hook that dangles from the hero's belt, except in vehicles. `root` has its body already.
void AddHeroAccessories(Object& root, const Skeleton& skeleton);

}  // namespace Content
