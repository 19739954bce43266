#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class ComboManager;
}

namespace Content {

/// The count of a running kill combo, with a bar that drains until the next kill must come. Below the weapon.
void AddComboMeter(Widget game, ComboManager& combos);

}  // namespace Content
