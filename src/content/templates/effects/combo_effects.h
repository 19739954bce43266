#pragma once

#include "content/content.h"
#include "engine/animation/humanoid.h"

namespace Game {
class BaseFX;
class SpecialWeaponComboController;
}  // namespace Game

namespace Content {

/// The looks of the buffs that kill combos give, on a body's bones, found by name below `body`.
enum class ComboLook {
    Speed,   ///< Amber streaks behind hands and feet.
    Shield,  ///< Teal sparks that hang about him.
    Rage,    ///< Red embers that rise off him.
    Charge,  ///< Violet sparks about the weapon itself.
};

/// Hidden until the buff starts it.
BaseFX& AddComboLook(Object& body, ComboLook look);

/// For the weapons that have combos of their own: their controller and buffs, on a child that moves to the combo
/// manager at the first draw. Other weapons get nothing.
void AddWeaponCombos(Object& weapon);

}  // namespace Content
