#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class MenuPanelManager;
}

namespace Content {

/// The career's levels, one button each, in a card on `panel`. The chosen level starts behind `loading`.
void AddLevelList(Widget panel, MenuPanelManager& panels, Widget home, Widget loading);

}  // namespace Content
