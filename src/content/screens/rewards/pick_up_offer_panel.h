#pragma once

#include "content/art/widgets/widget.h"

namespace Content {

/// The offer of a pickup zone, and the note of what its advert brought, on the in-game screen.
void AddPickUpOfferPanel(Widget canvas);

}  // namespace Content
