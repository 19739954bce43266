#pragma once

#include "content/city/model/city_model.h"
#include "content/content.h"

namespace Content {

/// Stands on its origin and looks along -z. All but gate and traffic light can be knocked over; the latter has the
/// children "Red", "Yellow" and "Green", its lit lamps.
Template PropTemplate(PropKind kind);
/// The pool that a prop's own lamp throws at night; its radius is 0 for one without.
LightPool LightOf(const PlacedProp& prop);

}  // namespace Content
