#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class MiniMap;
class MenuPanelManager;
class Metro;
class MetroPanel;
}  // namespace Game

namespace Content {

/// A station as the metro's map shows it.
struct MetroStop {
    std::string Name;
    Ref<Metro> Station;
};

/// The map of the stations, shown while the hero is underground. Each station gets its mark on it.
MetroPanel& AddMetroPanel(Widget canvas, MenuPanelManager& panels, MiniMap& miniMap, std::span<const MetroStop> stops);

}  // namespace Content
