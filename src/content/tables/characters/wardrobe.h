#pragma once

#include "content/content.h"

namespace Content {

/// The clothes, one for each part of the body and for the two that go over the suit, and the accessories, one for each
/// point they hang from. Some add to a stat.
/// Returns the category of the clothes.
Object& AddWardrobeItems(Object& catalogue);

}  // namespace Content
