#pragma once

#include "content/art/people/skeleton.h"

namespace Content {

/// His `WeaponController`, with its slots in `hand` and his fists and feet in the first.
void AddHeroWeapons(Object& root, const Skeleton& skeleton, Object& hand);

}  // namespace Content
