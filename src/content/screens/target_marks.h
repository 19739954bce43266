#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class UIMarkManager;
}

namespace Content {

/// The quest's mark and the kinds of marks that may be put on anything ("Kill", "Pickup", "Enter"), over the game
/// panel. They hide while `dialog` shows.
UIMarkManager& AddTargetMarks(Widget game, Ref<Object> dialog);

}  // namespace Content
