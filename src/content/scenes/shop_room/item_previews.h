#pragma once

#include "content/content.h"

namespace Content {

/// Gives every item of the catalogue a place, a viewpoint and a pose in the shop's room, and a model where it needs
/// one, unless it has them already.
void PrepareItemPreviews(Object& catalogue);

}  // namespace Content
