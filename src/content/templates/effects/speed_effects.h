#pragma once

#include "content/content.h"

namespace Content {

/// Dust at a sprinter's heels; inactive until it is wanted.
Object& AddSprintDust(Object& runner);

/// Streaks at the edge of the view while the hero moves fast.
void AddSpeedLines(Object& camera);

}  // namespace Content
