#pragma once

#include <span>

#include "content/art/people/motion/body_pose.h"
#include "engine/animation/animation_clip.h"

namespace Content {

/// How one family of ranged weapons is handled. While aiming, "WeaponsPlaceholder" points straight ahead.
struct GunHandling {
    std::string Name;
    int FirstType = 0;  ///< The values of the animator's "RangedWeaponType" that it serves.
    int LastType = 0;
    Clip Carry;  ///< Null when the arms are free to swing.
    Clip Aim;
    Clip Shoot;  ///< One recoil in a loop of a second, to be sped up to the rate of fire.
    Clip Recharge;
};

std::span<const GunHandling> GunHandlings();

}  // namespace Content
