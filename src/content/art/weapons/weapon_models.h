#pragma once

#include "content/art/kit/shape.h"
#include "engine/ui/sprite.h"

namespace Content {

// The origin is in the fist that holds it, and the barrel points along +z. They are a little oversized, to read from
// the camera's distance.
Shape PistolShape();
Shape RevolverShape();
Shape HandCannonShape();
Shape SubmachineGunShape();
Shape RifleShape();
Shape AssaultRifleShape();
Shape MachineGunShape();
Shape PumpShotgunShape();
Shape DoubleBarrelShape();
Shape CombatShotgunShape();
Shape BlasterShape();
Shape LaserRifleShape();
Shape RailgunShape();
/// The minigun without its barrels, which spin on their own object.
Shape MinigunBodyShape();
/// About its own z axis, which runs along the middle of the cluster.
Shape MinigunBarrelShape();
/// Where the barrels' axis meets the body.
inline constexpr Vec3 kMinigunBarrelAt{0, 0.07f, 0.18f};
/// Body and barrels together, for its icon.
Shape MinigunShape();
/// Only ever an icon.
Shape FistShape();

/// The model from its right side, with a light rim, twice as wide as high.
Ui::Sprite WeaponIcon(std::string name, Shape model);

}  // namespace Content
