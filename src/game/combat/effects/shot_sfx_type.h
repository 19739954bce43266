/*
 * Names the kinds of muzzle flash that WeaponManager chooses between.
 */
#pragma once

namespace Game {

enum class ShotSFXType { None = -1, Gun, Laser, AlternativeLaser };

}  // namespace Game
