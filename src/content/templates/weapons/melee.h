#pragma once

#include "content/content.h"

namespace Content {

/// An item for every hand weapon but the fists, which the hero always has.
void AddMeleeItems(Object& catalogue);

}  // namespace Content
