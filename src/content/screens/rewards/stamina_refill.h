#pragma once

#include "content/art/widgets/widget.h"

namespace Content {

/// Gives the low-stamina banner its two answers: an advert that fills the stamina, or going on without.
void AddStaminaRefill(Widget banner);

}  // namespace Content
