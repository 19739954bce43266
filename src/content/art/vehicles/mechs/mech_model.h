#pragma once

#include "content/art/kit/shape.h"
#include "content/art/vehicles/mechs/mech_styles.h"

namespace Content {

/// The parts of a built walker that its template wires up.
struct MechModel {
    Ref<Object> Model, Pelvis, Torso;
    Ref<Object> GunMounts[2];
    Ref<Object> LauncherMount;
    Ref<Object> Cockpit;  ///< Where the driver sits, out of sight.
};

/// Builds the walker under `root`, sitting. Its animator goes on `root`; see `MechGraph`.
MechModel AddMechModel(Object& root, const MechStyle& style);

/// The arm gun, with its muzzle at the end of its barrels; mounted on the mech's gun points.
Shape MechGunShape();
/// A box of four rocket tubes along +z.
Shape MechLauncherShape();

}  // namespace Content
