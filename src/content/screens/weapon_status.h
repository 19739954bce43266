#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class WeaponController;
}

namespace Content {

/// The weapon in his hands and its ammunition, below the purse.
void AddWeaponStatus(Widget game, WeaponController& weapons);

}  // namespace Content
