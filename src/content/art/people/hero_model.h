#pragma once

#include "content/art/people/skeleton.h"

namespace Content {

/// Adds the skeleton and, as the child "Body", the hero's skin. The jet pack is part of it; its wings are not.
Skeleton AddHeroModel(Object& model);

}  // namespace Content
