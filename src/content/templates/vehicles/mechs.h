#pragma once

#include "content/art/vehicles/mechs/mech_styles.h"
#include "content/content.h"

namespace Content {

/// With a `DrivableMech`, sitting. Take it from its pool.
Template MechTemplate(MechKind kind);

}  // namespace Content
