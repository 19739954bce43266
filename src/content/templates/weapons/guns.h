#pragma once

#include "content/content.h"

namespace Content {

/// An item for every gun and every kind of ammunition.
void AddGunItems(Object& catalogue);

}  // namespace Content
