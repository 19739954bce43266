#pragma once

#include "content/content.h"

namespace Content {

/// A camera mode to borrow from the pool: it stays where it is put and keeps the rig's target in view.
Template CutSceneCameraTemplate();

}  // namespace Content
