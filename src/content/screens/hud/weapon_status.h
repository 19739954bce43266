#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class WeaponController;
}

namespace Content {

/// The weapon in his hands and its ammunition, below the wanted stars.
void AddWeaponStatus(Widget game, WeaponController& weapons);

}  // namespace Content
