#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class MenuPanelManager;
}

namespace Content {

/// The panel where upgrade points buy stat levels, one tab for each group of stats, and the button of `game` that
/// opens it while there are points to spend.
void AddUpgradeScreen(Widget canvas, MenuPanelManager& panels, Widget game);

}  // namespace Content
