#pragma once

#include "content/content.h"

namespace Content {

/// A knuckle-boom crane whose magnet circles for ever over the ground ahead of it.
Template ScrapCraneTemplate();

}  // namespace Content
