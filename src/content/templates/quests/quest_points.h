#pragma once

#include "engine/scene/template.h"

namespace Content {
using namespace Engine;

/// A column of amber light where a quest can be begun.
Template QwestStartTemplate();
/// A teal column where a task waits for the hero on foot.
Template QwestPointTemplate();
/// A wide teal ring where a task waits for him at the wheel.
Template QwestVehiclePointTemplate();

}  // namespace Content
