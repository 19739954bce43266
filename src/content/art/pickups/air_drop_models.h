#pragma once

#include "content/art/kit/shape.h"

namespace Content {

/// A high-winged cargo plane, nose along +z, about 14 m from wing tip to wing tip. Its propellers come apart.
Shape CargoPlaneShape();
/// One three-bladed propeller about its z axis.
Shape PropellerShape();
/// A wooden crate with metal corners, a metre across, standing on the origin.
Shape RewardCrateShape();
/// The striped balloon that carries the crate, with its ropes, from the crate's lid up.
Shape CrateBalloonShape();

}  // namespace Content
