#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class WeaponController;
class WeaponManager;
}  // namespace Game

namespace Content {

/// The panel of the hero's weapon slots, over the game, and opened by the weapon at the top right.
void AddWeaponPanel(Widget canvas, Widget game, const WeaponController& weapons, WeaponManager& effects);

}  // namespace Content
