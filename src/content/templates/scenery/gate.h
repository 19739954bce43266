#pragma once

#include "content/content.h"

namespace Content {

/// A garden gate that swings away from the hero. One passes through it along its x axis.
Template GateTemplate();

}  // namespace Content
