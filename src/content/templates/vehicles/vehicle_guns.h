#pragma once

#include "content/content.h"

namespace Content {

/// The weapons that vehicles carry. None runs out: they only reload.
enum class VehicleGunKind { Minigun, RocketPod, Cannon };

/// With a `RangedWeapon`, or a `RangeWeaponProjectile` for those that fire shells.
Template VehicleGun(VehicleGunKind kind);

}  // namespace Content
