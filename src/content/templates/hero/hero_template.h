#pragma once

#include "content/content.h"

namespace Content {

/// The player's hero, whole: body, model, sensors, rope and sounds.
Template HeroTemplate();

}  // namespace Content
