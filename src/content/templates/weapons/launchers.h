#pragma once

#include "content/content.h"

namespace Content {

/// An item for every hand-held launcher.
void AddLauncherItems(Object& catalogue);

}  // namespace Content
